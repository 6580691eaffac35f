// JSON records: a record lists its fields once, in declaration order, and that one list serves
// both directions.
//
//   struct KeyVessel {
//     std::string name; std::vector<std::string> oldeList; std::string key;
//     template <typename V> void Fields(V& v) { v("name", name); v("oldeList", oldeList);
//                                               v("key", key); }
//   };
//
// Writing puts the members in that order (compact, or indented for save files). Reading
// overwrites only the members present in the text; a member of the wrong type makes the whole
// read fail and leaves the record as it was.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Math.h"

using OrderedJson = nlohmann::ordered_json;

namespace json_detail {

template <typename T, typename = void>
struct IsRecord : std::false_type {};
struct NullVisitor {
  template <typename X>
  void operator()(const char*, X&) {}
};
template <typename T>
struct IsRecord<T, std::void_t<decltype(std::declval<T&>().Fields(std::declval<NullVisitor&>()))>>
    : std::true_type {};

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <typename T>
OrderedJson ToJson(const T& value);
template <typename T>
bool FromJson(const OrderedJson& j, T& value);

struct Writer {
  OrderedJson* out;
  template <typename X>
  void operator()(const char* name, const X& value) {
    (*out)[name] = ToJson(value);
  }
};

struct Reader {
  const OrderedJson* in;
  bool ok = true;
  template <typename X>
  void operator()(const char* name, X& value) {
    if (!ok) return;
    auto it = in->find(name);
    if (it == in->end()) return;  // absent members keep their value
    if (!FromJson(*it, value)) ok = false;
  }
};

template <typename T>
OrderedJson ToJson(const T& value) {
  if constexpr (IsRecord<T>::value) {
    OrderedJson j = OrderedJson::object();
    Writer w{&j};
    const_cast<T&>(value).Fields(w);
    return j;
  } else if constexpr (IsVector<T>::value) {
    OrderedJson j = OrderedJson::array();
    for (const auto& e : value)
      j.push_back(ToJson(e));
    return j;
  } else if constexpr (std::is_same_v<T, Int2>) {
    return OrderedJson{{"x", value.x}, {"y", value.y}};
  } else if constexpr (std::is_same_v<T, Int3>) {
    return OrderedJson{{"x", value.x}, {"y", value.y}, {"z", value.z}};
  } else if constexpr (std::is_same_v<T, Float2>) {
    return OrderedJson{{"x", value.x}, {"y", value.y}};
  } else if constexpr (std::is_same_v<T, Float3>) {
    return OrderedJson{{"x", value.x}, {"y", value.y}, {"z", value.z}};
  } else if constexpr (std::is_same_v<T, Rgba>) {
    return OrderedJson{{"r", value.r}, {"g", value.g}, {"b", value.b}, {"a", value.a}};
  } else {
    return OrderedJson(value);
  }
}

template <typename T>
bool FromJson(const OrderedJson& j, T& value) {
  if constexpr (IsRecord<T>::value) {
    if (!j.is_object()) return false;
    Reader r{&j};
    value.Fields(r);
    return r.ok;
  } else if constexpr (IsVector<T>::value) {
    if (j.is_null()) {
      value.clear();
      return true;
    }
    if (!j.is_array()) return false;
    T result;
    result.reserve(j.size());
    for (const auto& e : j) {
      typename T::value_type item{};
      if (!FromJson(e, item)) return false;
      result.push_back(std::move(item));
    }
    value = std::move(result);
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (j.is_null()) {
      value.clear();
      return true;
    }
    if (!j.is_string()) return false;
    value = j.template get<std::string>();
    return true;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) return false;
    value = j.template get<bool>();
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    if (!j.is_number_integer()) return false;
    // Out-of-range numbers are refused rather than wrapped.
    if (j.is_number_unsigned()) {
      auto v = j.template get<uint64_t>();
      if (v > static_cast<uint64_t>(std::numeric_limits<T>::max())) return false;
      value = static_cast<T>(v);
    } else {
      auto v = j.template get<int64_t>();
      if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
          (v > 0 &&
           static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<T>::max())))
        return false;
      value = static_cast<T>(v);
    }
    return true;
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!j.is_number()) return false;
    value = j.template get<T>();
    return true;
  } else if constexpr (std::is_same_v<T, Int2>) {
    if (!j.is_object()) return false;
    return (!j.contains("x") || FromJson(j["x"], value.x)) &&
           (!j.contains("y") || FromJson(j["y"], value.y));
  } else if constexpr (std::is_same_v<T, Int3> || std::is_same_v<T, Float2> ||
                       std::is_same_v<T, Float3>) {
    if (!j.is_object()) return false;
    const char* names[3] = {"x", "y", "z"};
    for (int i = 0; i < T::length(); ++i)
      if (j.contains(names[i]) && !FromJson(j[names[i]], value[i])) return false;
    return true;
  } else if constexpr (std::is_same_v<T, Rgba>) {
    if (!j.is_object()) return false;
    const char* names[4] = {"r", "g", "b", "a"};
    for (int i = 0; i < 4; ++i)
      if (j.contains(names[i]) && !FromJson(j[names[i]], value[i])) return false;
    return true;
  } else {
    static_assert(sizeof(T) == 0, "no JSON conversion for this field type");
    return false;
  }
}

}  // namespace json_detail

class Json {
 public:
  // Compact: no whitespace at all (for records stored inside other records' strings).
  template <typename T>
  static std::string ToString(const T& record) {
    return json_detail::ToJson(record).dump(-1, ' ', false,
                                            nlohmann::json::error_handler_t::replace);
  }
  // Indented, one member or element per line (the form of the save files).
  template <typename T>
  static std::string ToPrettyString(const T& record) {
    return json_detail::ToJson(record).dump(4, ' ', false,
                                            nlohmann::json::error_handler_t::replace);
  }
  // Overwrites the members present in `text`. On malformed text or a wrongly typed member the
  // record is left untouched, false is returned and `error` (if given) says why.
  template <typename T>
  static bool Overwrite(std::string_view text, T& record, std::string* error = nullptr) {
    OrderedJson j = OrderedJson::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) {
      if (error) *error = "not valid JSON";
      return false;
    }
    if (!j.is_object()) {
      if (error) *error = "not a JSON object";
      return false;
    }
    T copy = record;
    if (!json_detail::FromJson(j, copy)) {
      if (error) *error = "a member has the wrong type";
      return false;
    }
    record = std::move(copy);
    return true;
  }
};
