// Named material properties, kept in short lists: a material holds a handful at most.
#include "engine/Material.h"

#include "engine/Shader.h"

// The lists are copied, so later changes to the shader's defaults don't reach this material,
// though textures are copied as pointers only. A null shader leaves all three lists empty.
Material::Material(const Shader* s) : shader(s) {
  if (s) {
    const Material& d = s->defaults();
    colors_ = d.colors_;
    numbers_ = d.numbers_;
    textures_ = d.textures_;
  }
}

// The result points into the list itself: a later SetIn that appends may move the elements and
// leave it dangling.
template <typename T>
const Material::Property<T>* Material::FindIn(const std::vector<Property<T>>& list,
                                              std::string_view name) {
  for (const Property<T>& p : list)
    if (p.name == name) return &p;
  return nullptr;
}

template <typename T>
void Material::SetIn(std::vector<Property<T>>& list, std::string_view name, T value) {
  // Overwriting a match in place keeps names unique within a list, which lets FindIn stop at its
  // first hit.
  for (Property<T>& p : list) {
    if (p.name == name) {
      p.value = value;
      return;
    }
  }
  list.push_back(Property<T>{std::string(name), value});
}

void Material::SetColor(std::string_view name, Rgba value) {
  SetIn(colors_, name, value);
}
Rgba Material::GetColor(std::string_view name) const {
  const auto* p = FindIn(colors_, name);
  return p ? p->value : Rgba(0.0f);
}

void Material::SetFloat(std::string_view name, float value) {
  SetIn(numbers_, name, value);
}
float Material::GetFloat(std::string_view name) const {
  const auto* p = FindIn(numbers_, name);
  return p ? p->value : 0.0f;
}

void Material::SetTexture(std::string_view name, const Sprite* texture) {
  SetIn(textures_, name, texture);
}
const Sprite* Material::GetTexture(std::string_view name) const {
  const auto* p = FindIn(textures_, name);
  return p ? p->value : nullptr;
}

// Tells a stored clear black from an absent colour, which GetColor reports alike.
bool Material::HasColor(std::string_view name) const {
  return FindIn(colors_, name) != nullptr;
}
bool Material::HasFloat(std::string_view name) const {
  return FindIn(numbers_, name) != nullptr;
}
// True even for a texture set to null, since only the name is looked up.
bool Material::HasTexture(std::string_view name) const {
  return FindIn(textures_, name) != nullptr;
}
