#pragma once
// The JSON serializer for records.
//
// A record lists its public fields once, right after its definition and in the same namespace:
//
//     struct ItemAttribute { std::string attributeName; int32_t attributeValue = 0; };
//     ENGINE_JSON_FIELDS(ItemAttribute, attributeName, attributeValue)
//
// Supported field types: bool, integers, float, std::string, enums (written as their integer),
// std::vector<T>, std::shared_ptr<T> (a null pointer is JSON null), other records, and any type with
// a specialization of engine::json::Converter<T> (which wins over the built-in rules).
//
// Reading is lenient: unknown members are ignored, missing members keep the value the target
// already holds, a member of the wrong type keeps it too, and array entries that are null or of the
// wrong type are dropped.
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::json {

using Value = nlohmann::ordered_json;

// Specialize for a type that needs its own JSON form. Both members are required:
//     static void write(Value& out, const T& value);
//     static bool read(const Value& in, T& value);  // false, and value left alone, when `in` does not fit
template <class T>
struct Converter;

namespace detail {

template <class C, class M>
struct Field {
    const char* name;
    M C::*member;
};

template <class C, class M>
constexpr Field<C, M> field(const char* name, M C::*member) {
    return {name, member};
}

// Nesting deeper than this is refused while reading (only recursive record types get there).
inline constexpr int kMaxDepth = 128;

template <class T>
concept HasConverter = requires(Value& out, const Value& in, const T& c, T& m) {
    Converter<T>::write(out, c);
    { Converter<T>::read(in, m) } -> std::convertible_to<bool>;
};

template <class T>
concept IsRecord = requires(const T* p) {
    engineJsonFields(p);
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
inline constexpr bool kUnsupported = false;

// Compact text of `value`, members in their stored order, floats in their shortest exact form.
std::string dump(const Value& value);

// Parses `text`; on failure returns false, fills `error` and leaves `out` alone.
bool parse(std::string_view text, Value& out, std::string* error);

template <class T>
void writeValue(Value& out, const T& value);
template <class T>
bool readValue(const Value& in, T& out, int depth);

template <class Int>
bool readInteger(const Value& in, Int& out) {
    using Limits = std::numeric_limits<Int>;
    if (in.is_number_unsigned()) {
        const auto v = in.get<uint64_t>();
        if (v > static_cast<uint64_t>(Limits::max())) return false;
        out = static_cast<Int>(v);
        return true;
    }
    if (in.is_number_integer()) {
        const auto v = in.get<int64_t>();
        if constexpr (std::is_signed_v<Int>) {
            if (v < static_cast<int64_t>(Limits::min()) || v > static_cast<int64_t>(Limits::max()))
                return false;
        } else {
            if (v < 0 || static_cast<uint64_t>(v) > static_cast<uint64_t>(Limits::max())) return false;
        }
        out = static_cast<Int>(v);
        return true;
    }
    if (in.is_number_float()) {
        const double v = in.get<double>();
        if (!std::isfinite(v) || std::trunc(v) != v) return false;
        const double upper = std::ldexp(1.0, Limits::digits);
        const double lower = std::is_signed_v<Int> ? -upper : 0.0;
        if (v < lower || v >= upper) return false;
        out = static_cast<Int>(v);
        return true;
    }
    return false;
}

inline bool readFloat(const Value& in, float& out) {
    if (!in.is_number()) return false;
    const double v = in.get<double>();
    // Doubles below the midpoint between the largest float and 2^128 still round to a finite float.
    const double limit = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
    if (!std::isfinite(v) || std::fabs(v) >= limit) return false;
    out = static_cast<float>(v);
    return true;
}

template <class T>
void writeValue(Value& out, const T& value) {
    if constexpr (HasConverter<T>) {
        Converter<T>::write(out, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        out = value;
    } else if constexpr (std::is_same_v<T, float>) {
        if (std::isfinite(value)) {
            out = static_cast<double>(value);
        } else {
            out = nullptr;
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        static_assert(kUnsupported<T>, "records hold 32-bit floats only");
    } else if constexpr (std::is_integral_v<T>) {
        out = value;
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = value;
    } else if constexpr (IsVector<T>::value) {
        out = Value::array();
        for (const auto& element : value) {
            Value item;
            writeValue(item, static_cast<const typename T::value_type&>(element));
            out.push_back(std::move(item));
        }
    } else if constexpr (IsSharedPtr<T>::value) {
        if (value) {
            writeValue(out, *value);
        } else {
            out = nullptr;
        }
    } else if constexpr (IsRecord<T>) {
        out = Value::object();
        std::apply(
            [&](const auto&... fields) { ((writeValue(out[fields.name], value.*(fields.member))), ...); },
            engineJsonFields(static_cast<const T*>(nullptr)));
    } else {
        static_assert(kUnsupported<T>,
                      "no JSON form: list the type's fields with ENGINE_JSON_FIELDS or specialize "
                      "engine::json::Converter");
    }
}

template <class T>
bool readValue(const Value& in, T& out, int depth) {
    if (depth > kMaxDepth) return false;
    if constexpr (HasConverter<T>) {
        return Converter<T>::read(in, out);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!in.is_boolean()) return false;
        out = in.get<bool>();
        return true;
    } else if constexpr (std::is_same_v<T, float>) {
        return readFloat(in, out);
    } else if constexpr (std::is_floating_point_v<T>) {
        static_assert(kUnsupported<T>, "records hold 32-bit floats only");
        return false;
    } else if constexpr (std::is_integral_v<T>) {
        return readInteger(in, out);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!readInteger(in, raw)) return false;
        out = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!in.is_string()) return false;
        out = in.get_ref<const std::string&>();
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!in.is_array()) return false;
        T fresh;
        fresh.reserve(in.size());
        for (const auto& item : in) {
            if (item.is_null()) continue;
            typename T::value_type element{};
            if (readValue(item, element, depth + 1)) fresh.push_back(std::move(element));
        }
        out = std::move(fresh);
        return true;
    } else if constexpr (IsSharedPtr<T>::value) {
        if (in.is_null()) {
            out = nullptr;
            return true;
        }
        auto fresh = std::make_shared<typename T::element_type>();
        if (!readValue(in, *fresh, depth + 1)) return false;
        out = std::move(fresh);
        return true;
    } else if constexpr (IsRecord<T>) {
        if (!in.is_object()) return false;
        std::apply(
            [&](const auto&... fields) {
                (
                    [&] {
                        const auto it = in.find(fields.name);
                        if (it != in.end()) readValue(*it, out.*(fields.member), depth + 1);
                    }(),
                    ...);
            },
            engineJsonFields(static_cast<const T*>(nullptr)));
        return true;
    } else {
        static_assert(kUnsupported<T>,
                      "no JSON form: list the type's fields with ENGINE_JSON_FIELDS or specialize "
                      "engine::json::Converter");
        return false;
    }
}

}  // namespace detail

// Returns the JSON value of `value`.
template <class T>
Value toValue(const T& value) {
    Value out;
    detail::writeValue(out, value);
    return out;
}

// Reads `in` into `out` by the lenient rules above; returns false, leaving `out` alone, when the
// value itself has the wrong type (an array for a record, a text for a number, ...).
template <class T>
bool fromValue(const Value& in, T& out) {
    return detail::readValue(in, out, 0);
}

// Returns the compact JSON text of `value`, members in field order.
template <class T>
std::string write(const T& value) {
    return detail::dump(toValue(value));
}

// Reads `text` into `out`. Returns false with a message in `error`, leaving `out` untouched, when
// the text is not JSON or its top value does not fit T. Never throws.
template <class T>
bool read(std::string_view text, T& out, std::string* error = nullptr) {
    Value parsed;
    if (!detail::parse(text, parsed, error)) return false;
    if (!fromValue(parsed, out)) {
        if (error)
            *error = std::string("JSON value of type ") + parsed.type_name() + " does not fit the record";
        return false;
    }
    return true;
}

}  // namespace engine::json

// Field list machinery: ENGINE_JSON_FIELDS(Type, a, b, c) expands to a function found by
// argument-dependent lookup that returns the (name, member pointer) pairs in the given order.
#define ENGINE_JSON_PARENS ()
#define ENGINE_JSON_EXPAND(...) ENGINE_JSON_EXPAND4(ENGINE_JSON_EXPAND4(ENGINE_JSON_EXPAND4(__VA_ARGS__)))
#define ENGINE_JSON_EXPAND4(...) ENGINE_JSON_EXPAND3(ENGINE_JSON_EXPAND3(ENGINE_JSON_EXPAND3(__VA_ARGS__)))
#define ENGINE_JSON_EXPAND3(...) ENGINE_JSON_EXPAND2(ENGINE_JSON_EXPAND2(ENGINE_JSON_EXPAND2(__VA_ARGS__)))
#define ENGINE_JSON_EXPAND2(...) ENGINE_JSON_EXPAND1(ENGINE_JSON_EXPAND1(ENGINE_JSON_EXPAND1(__VA_ARGS__)))
#define ENGINE_JSON_EXPAND1(...) __VA_ARGS__
#define ENGINE_JSON_FIELD_LIST(Type, ...) \
    __VA_OPT__(ENGINE_JSON_EXPAND(ENGINE_JSON_FIELD_LIST_STEP(Type, __VA_ARGS__)))
#define ENGINE_JSON_FIELD_LIST_STEP(Type, first, ...)   \
    ::engine::json::detail::field(#first, &Type::first) \
        __VA_OPT__(, ENGINE_JSON_FIELD_LIST_AGAIN ENGINE_JSON_PARENS(Type, __VA_ARGS__))
#define ENGINE_JSON_FIELD_LIST_AGAIN() ENGINE_JSON_FIELD_LIST_STEP

// Lists the JSON fields of `Type`, in declaration order. Place it after the type, in its namespace.
#define ENGINE_JSON_FIELDS(Type, ...)                                      \
    [[maybe_unused]] inline constexpr auto engineJsonFields(const Type*) { \
        return std::make_tuple(ENGINE_JSON_FIELD_LIST(Type, __VA_ARGS__)); \
    }
