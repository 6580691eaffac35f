// A material: the effect (Shader) that draws it and the named colours, numbers, integers and
// textures that effect reads, such as a backdrop's "_WhiteColor" or a pass's "_MainTex".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

class Shader;
struct Sprite;

class Material {
 public:
  Material() = default;
  // Starts from the shader's own default values, so an effect works before anyone tunes it.
  explicit Material(const Shader* shader);

  const Shader* shader = nullptr;

  // Setting a property that exists never allocates, so effects may retune a material every
  // frame. Reading a property that was never set gives zero (clear black, 0, no texture).
  void SetColor(std::string_view name, Rgba value);
  Rgba GetColor(std::string_view name) const;
  // Integers and floats share one store, as the game's shaders treat them alike: SetInt(3) reads
  // back as GetFloat 3.0 and SetFloat(2.7) as GetInt 2.
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  void SetTexture(std::string_view name, const Sprite* texture);
  const Sprite* GetTexture(std::string_view name) const;

  bool HasColor(std::string_view name) const;
  bool HasFloat(std::string_view name) const;
  bool HasTexture(std::string_view name) const;

 private:
  template <typename T>
  struct Property {
    std::string name;
    T value;
  };
  template <typename T>
  static const Property<T>* FindIn(const std::vector<Property<T>>& list, std::string_view name);
  template <typename T>
  static void SetIn(std::vector<Property<T>>& list, std::string_view name, T value);

  std::vector<Property<Rgba>> colors_;
  std::vector<Property<float>> numbers_;
  std::vector<Property<const Sprite*>> textures_;
};
