// Indented JSON written straight into text, member by member, with no tree in between: the save
// files are written this way so that a large library saves within a frame.
//
// The form is the one the save files have always had: four spaces per level, one member or
// element per line, "name": value, an empty list or object as [] or {}, whole numbers in
// decimal, text as UTF-8 with only the quote, the backslash and the control characters escaped
// (\b \f \n \r \t by their letters, the others as \u00XX in lower-case hex). A byte that is not
// part of well-formed UTF-8 becomes U+FFFD: a broken sequence is dropped as a whole and the
// byte that broke it is read again as the start of the next character.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class JsonWriter {
 public:
  // Appends to `out`, which keeps what it already holds.
  explicit JsonWriter(std::string& out) : out_(out) {}

  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  // A member's name; its value follows.
  void Name(std::string_view name);
  void String(std::string_view text);
  void Integer(int64_t value);
  void Bool(bool value) { BeforeValue(), out_.append(value ? "true" : "false"); }

  // A record (with a Fields list), a list of them, text, a number or a truth value.
  template <typename T>
  void Value(const T& value);
  template <typename T>
  void Member(std::string_view name, const T& value) {
    Name(name);
    Value(value);
  }

  // Appends `text` as a JSON string body (without the quotes).
  static void AppendEscaped(std::string& out, std::string_view text);

 private:
  static constexpr int kMaxDepth = 32;
  void Open(char bracket);
  void Close(char bracket);
  // Starts a value's line inside a list; a member's value follows its name on the same line.
  void BeforeValue();
  void NewLine(int depth);

  template <typename X>
  struct FieldWriter {
    JsonWriter* writer;
    template <typename V>
    void operator()(const char* name, const V& value) {
      writer->Member(name, value);
    }
  };
  template <typename T, typename = void>
  struct HasFields : std::false_type {};
  template <typename T>
  struct HasFields<
      T, std::void_t<decltype(std::declval<T&>().Fields(std::declval<FieldWriter<T>&>()))>>
      : std::true_type {};
  template <typename T>
  struct IsVector : std::false_type {};
  template <typename T, typename A>
  struct IsVector<std::vector<T, A>> : std::true_type {};

  std::string& out_;
  int depth_ = 0;
  // Per open level: whether it holds anything yet. Deeper levels than kMaxDepth are not written
  // by any record of the game.
  bool filled_[kMaxDepth + 1] = {};
  bool afterName_ = false;
};

template <typename T>
void JsonWriter::Value(const T& value) {
  if constexpr (HasFields<T>::value) {
    BeginObject();
    FieldWriter<T> w{this};
    const_cast<T&>(value).Fields(w);
    EndObject();
  } else if constexpr (IsVector<T>::value) {
    BeginArray();
    for (const auto& e : value)
      Value(e);
    EndArray();
  } else if constexpr (std::is_same_v<T, bool>) {
    Bool(value);
  } else if constexpr (std::is_integral_v<T>) {
    Integer(static_cast<int64_t>(value));
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    String(value);
  } else {
    static_assert(sizeof(T) == 0, "no streamed JSON form for this field type");
  }
}
