#pragma once
// Text (JSON) and binary (CBOR) forms of Value. Both keep map key order and keep ints apart from
// reals. Decoding treats every byte as untrusted: size and depth caps, lengths checked against the
// bytes left, UTF-8 checked, duplicate keys and trailing bytes refused. Bad input reads as no value.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/value.h"

namespace eng {

// Largest input any decoder accepts, and the deepest nesting of lists/maps it accepts.
inline constexpr size_t MAX_DECODE_BYTES = size_t{16} * 1024 * 1024;
inline constexpr int MAX_DECODE_DEPTH = 64;

// The binary form of value. Empty (with a reason in *error) when the value holds NaN/Inf, nests
// deeper than MAX_DECODE_DEPTH (which also catches a container that holds itself) or would be
// larger than MAX_DECODE_BYTES: nothing is written that the decoder would later refuse.
std::optional<std::vector<uint8_t>> to_cbor(const Value& value, std::string* error = nullptr);

// The value held by bytes in the binary form; empty when the bytes are not exactly one valid value.
std::optional<Value> from_cbor(std::span<const uint8_t> bytes, std::string* error = nullptr);

// The text form of value; indent < 0 gives one line, otherwise pretty-printed with that indent.
// Empty under the same conditions as to_cbor.
std::optional<std::string> to_json(const Value& value, int indent = -1, std::string* error = nullptr);

// The value held by text in the text form; empty when the text is not exactly one valid value
// (NaN/Inf, duplicate keys and integers outside int64 are refused).
std::optional<Value> from_json(std::string_view text, std::string* error = nullptr);

// True when bytes are well-formed UTF-8 (no overlongs, no surrogates, nothing past U+10FFFF).
bool is_valid_utf8(std::string_view bytes);

}  // namespace eng
