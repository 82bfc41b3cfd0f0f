/*
 * Puts values through the binary form (CBOR) and the text form (JSON) and checks that they come
 * back unchanged or are refused. One sample goes out through to_cbor and to_json and must return
 * equal; after that, hand-made bytes and strings probe the limits on nesting, size, number range
 * and UTF-8. The coding functions return something that tests false on refusal and is dereferenced
 * for the result, with the reason written through an optional error pointer. Small builders make
 * input of a chosen depth, so tests can sit exactly on MAX_DECODE_DEPTH or one past it.
 */
#include "engine/data/serialize.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using eng::Value;

namespace {

// z_first stands before a_second so that a coder that sorts keys fails the equality check, and 1
// beside 1.0 catches one that merges integers with reals. The remaining entries cover both ends of
// int64, a tiny real, multi-byte text and the empty text, list and map.
Value sample() {
    return Value::map_of(
        {{"z_first", 1},
         {"a_second", 1.0},
         {"neg", int64_t{-5}},
         {"min", std::numeric_limits<int64_t>::min()},
         {"max", std::numeric_limits<int64_t>::max()},
         {"real", 451.25},
         {"tiny", 1e-300},
         {"text", "caf\xC3\xA9 \xE2\x9A\x99"},
         {"empty_text", ""},
         {"flags", Value::list_of({true, false, nullptr})},
         {"empty_list", Value::new_list()},
         {"empty_map", Value::new_map()},
         {"nested", Value::map_of({{"b", Value::list_of({1, 2.5, "x"})}, {"a", Value::new_map()}})}});
}

// 0xF6 is null, so depth 2 gives 81 81 F6, which reads as [[null]]. The bytes are built by hand
// because to_cbor itself refuses values nested past the cap.
std::vector<uint8_t> nested_cbor(size_t depth) {
    std::vector<uint8_t> b(depth, 0x81);  // a one-element list, depth times
    b.push_back(0xF6);
    return b;
}

// Depth 2 gives [[]]. The innermost list is empty where the other two builders put a null, so
// equal depths still mean equal numbers of lists.
std::string nested_json(size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

Value nested_value(int depth) {
    Value v = nullptr;
    // Works from the inside out: each pass wraps the value so far in a new list, and depth 0
    // leaves a plain null.
    for (int i = 0; i < depth; ++i) v = Value(eng::ValueList{v});
    return v;
}

}  // namespace

TEST(Serialize, BothFormsRoundTripKeyOrderAndIntRealKinds) {
    const Value v = sample();
    auto cbor = eng::to_cbor(v);
    ASSERT_TRUE(cbor);
    auto back = eng::from_cbor(*cbor);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, v);  // equality compares key order and int vs real
    EXPECT_TRUE(back->get("a_second").is_real());

    for (int indent : {-1, 2}) {
        auto text = eng::to_json(v, indent);
        ASSERT_TRUE(text);
        auto parsed = eng::from_json(*text);
        ASSERT_TRUE(parsed) << *text;
        EXPECT_EQ(*parsed, v);
    }
    // Checks the exact text: b stays ahead of a, and 1.0 keeps its decimal point, without which
    // from_json would read it back as an integer.
    EXPECT_EQ(*eng::to_json(Value::map_of({{"b", 1}, {"a", 1.0}})), R"({"b":1,"a":1.0})");
}

TEST(Serialize, NestingUpToTheCapIsKeptAndOneMoreIsRefused) {
    const Value deepest = nested_value(eng::MAX_DECODE_DEPTH);
    ASSERT_TRUE(eng::to_cbor(deepest));
    // Encoder and decoder must share one cap for this to hold; a lower one on either side would
    // lose a value that the other accepts.
    EXPECT_EQ(*eng::from_cbor(*eng::to_cbor(deepest)), deepest);
    EXPECT_TRUE(eng::from_json(nested_json(eng::MAX_DECODE_DEPTH)));
    // Apart from their depth these inputs are well formed, so only the cap can be the reason for
    // refusing them.
    EXPECT_FALSE(eng::from_cbor(nested_cbor(eng::MAX_DECODE_DEPTH + 1)));
    EXPECT_FALSE(eng::from_json(nested_json(eng::MAX_DECODE_DEPTH + 1)));
}

TEST(Serialize, EncodingRefusesWhatCouldNotBeReadBack) {
    Value loop = Value::new_list();
    // A Value shares its list with its copies, so the pushed copy leads back to the same list, and
    // an encoder without a depth limit would never finish.
    loop.list()->push_back(loop);  // a list that holds itself
    // C3 opens a two-byte UTF-8 sequence, but 28 cannot continue it, and FF occurs nowhere in
    // UTF-8. JSON has no literal for NaN or infinity, and from_cbor refuses both, so neither form
    // could bring them back.
    const std::vector<std::pair<const char*, Value>> cases = {
        {"NaN", Value(std::nan(""))},
        {"infinity", Value::map_of({{"power", std::numeric_limits<double>::infinity()}})},
        {"invalid UTF-8 text", Value(std::string("\xC3\x28"))},
        {"invalid UTF-8 key", Value::map_of({{std::string("\xFF"), 1}})},
        {"too deep", nested_value(eng::MAX_DECODE_DEPTH + 1)},
        {"self-containing list", loop},
    };
    for (const auto& [name, v] : cases) {
        std::string error;
        EXPECT_FALSE(eng::to_cbor(v, &error)) << name;
        // Looked at before to_json runs, so the message is known to come from to_cbor; the text
        // encoder then gets the same string.
        EXPECT_FALSE(error.empty()) << name;
        EXPECT_FALSE(eng::to_json(v, -1, &error)) << name;
    }
    // The copy in cases shares this list, so emptying it through one handle breaks the cycle for
    // both.
    loop.list()->clear();  // break the cycle so the test does not leak it
}

TEST(Serialize, BadBinaryInputReadsAsNoValue) {
    std::vector<uint8_t> valid = *eng::to_cbor(sample());
    std::vector<uint8_t> trailing = valid;
    trailing.push_back(0x00);
    // The huge counts are there because a decoder that reserved memory for them before looking at
    // the input would fail in a worse way than by refusing. On the integers: 0x1B followed by 0x80
    // and zeros is 2^63, one past INT64_MAX, and 0x3B stores -1 - n, so eight bytes of 0xFF mean
    // -2^64.
    const std::vector<std::pair<const char*, std::vector<uint8_t>>> cases = {
        {"empty", {}},
        {"trailing byte", trailing},
        {"list longer than the input", {0x9A, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
        {"map longer than the input", {0xBB, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"text longer than the input", {0x7A, 0x7F, 0xFF, 0xFF, 0xFF, 'a', 'b'}},
        {"inner list longer than the bytes left", {0x82, 0x01, 0x85, 0x01, 0x02, 0x03}},
        {"depth bomb of 100,000 levels", nested_cbor(100000)},
        {"invalid UTF-8 text", {0x62, 0xC3, 0x28}},
        {"surrogate in text", {0x63, 0xED, 0xA0, 0x80}},
        {"invalid UTF-8 key", {0xA1, 0x61, 0xFF, 0x01}},
        {"duplicate key", {0xA2, 0x61, 'a', 0x01, 0x61, 'a', 0x02}},
        {"key that is not text", {0xA1, 0x01, 0x02}},
        {"integer above INT64_MAX", {0x1B, 0x80, 0, 0, 0, 0, 0, 0, 0}},
        {"integer below INT64_MIN", {0x3B, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"half-precision NaN", {0xF9, 0x7E, 0x00}},
        {"double infinity", {0xFB, 0x7F, 0xF0, 0, 0, 0, 0, 0, 0}},
        {"byte string", {0x41, 0x00}},
        {"tag", {0xC1, 0x01}},
        {"break outside a container", {0xFF}},
        {"reserved simple value", {0xFC}},
    };
    for (const auto& [name, bytes] : cases) {
        // Declared inside the loop, so a message from the case before cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(eng::from_cbor(bytes, &error)) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
    // Cuts the sample at every length from 0 up to one byte short of the whole, so the input ends
    // once at each possible place inside each kind of item.
    for (size_t n = 0; n < valid.size(); ++n)
        EXPECT_FALSE(eng::from_cbor(std::span(valid).first(n))) << "prefix of " << n << " bytes";
    // A declared length is refused up front, before any element is read.
    std::string error;
    // The inner 0x85 claims five elements while three bytes follow, and an element takes at least
    // one byte. The wording of the message shows that the count was refused, not that reading ran
    // off the end.
    EXPECT_FALSE(eng::from_cbor(std::vector<uint8_t>{0x82, 0x01, 0x85, 0x01, 0x02, 0x03}, &error));
    EXPECT_NE(error.find("bytes left"), std::string::npos) << error;
}

// With 0x3B the value is -1 - n. Here n is 0x7FFFFFFFFFFFFFFF, or 2^63 - 1, which gives -2^63,
// exactly INT64_MIN; a larger n would be out of range.
TEST(Serialize, BinaryIntegerEdgesAndOtherEncoders) {
    // The smallest int64 is representable; forms another encoder may choose read the same.
    EXPECT_EQ(*eng::from_cbor(std::vector<uint8_t>{0x3B, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
              Value(std::numeric_limits<int64_t>::min()));
    // 0x9F opens a list without a count and 0xFF closes it. The short real must widen to 1.0 and
    // stay a real, since the comparison tells it from the integer 1.
    EXPECT_EQ(*eng::from_cbor(std::vector<uint8_t>{0x9F, 0x01, 0xF9, 0x3C, 0x00, 0xFF}),
              Value::list_of({1, 1.0}));  // indefinite list, half-precision 1.0
}

TEST(Serialize, BadTextInputReadsAsNoValue) {
    // 9223372036854775808 still fits an unsigned 64-bit integer and 99999999999999999999999 does
    // not, so a parser may take a different path for each; neither may slip through as a real.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"only spaces", "   "},
        {"trailing text", "[1] x"},
        {"two values", "1 2"},
        {"duplicate key", R"({"a":1,"a":2})"},
        {"integer above INT64_MAX", "9223372036854775808"},
        {"integer above UINT64_MAX", "99999999999999999999999"},
        {"integer below INT64_MIN", "-9223372036854775809"},
        {"overflowing real", "1e999"},
        {"NaN literal", "NaN"},
        {"depth bomb of 100,000 levels", nested_json(100000)},
        {"invalid UTF-8", "\"\xC3\x28\""},
        {"invalid UTF-8 key", "{\"\xFF\":1}"},
        {"unpaired surrogate escape", R"("\ud800")"},
        {"comment", "/* x */ 1"},
        {"unterminated", R"({"a":)"},
    };
    for (const auto& [name, text] : cases) EXPECT_FALSE(eng::from_json(text)) << name;

    EXPECT_EQ(*eng::from_json("9223372036854775807"), Value(std::numeric_limits<int64_t>::max()));
    EXPECT_EQ(*eng::from_json("-9223372036854775808"), Value(std::numeric_limits<int64_t>::min()));
    // The spelling decides the kind: a point or an exponent makes a real even when the number is
    // whole.
    EXPECT_TRUE(eng::from_json("2")->is_int());
    EXPECT_TRUE(eng::from_json("2.0")->is_real());
    EXPECT_TRUE(eng::from_json("2e0")->is_real());
    EXPECT_EQ(*eng::from_json("1e-400"), Value(0.0));  // too small to represent: the nearest real

    // A byte-order mark from an editor is skipped; a fault names its line and column.
    EXPECT_EQ(*eng::from_json("\xEF\xBB\xBF{\"a\": [1, \"\\u00e9\\ud83d\\ude00\"]}"),
              Value::map_of({{"a", Value::list_of({1, "\xC3\xA9\xF0\x9F\x98\x80"})}}));
    std::string error;
    // On the third line two spaces, the quoted b, the colon and a space fill columns 1 to 7, so
    // column 8 is where the bad literal starts, not where it breaks off.
    EXPECT_FALSE(eng::from_json("{\n  \"a\": 1,\n  \"b\": tru\n}", &error));
    EXPECT_NE(error.find("line 3, column 8"), std::string::npos) << error;
}

TEST(Serialize, InputOverTheSizeCapIsRefusedUnread) {
    // A 1 followed by spaces is valid JSON for the integer 1, so nothing but the length can cause
    // the refusal.
    std::string big(eng::MAX_DECODE_BYTES + 1, ' ');
    big[0] = '1';
    EXPECT_FALSE(eng::from_json(big));
    std::vector<uint8_t> bin(eng::MAX_DECODE_BYTES + 1, 0);
    EXPECT_FALSE(eng::from_cbor(bin));
}

TEST(Serialize, Utf8Validation) {
    // F4 8F BF BF and F4 90 80 80 are neighbours on either side of the upper limit. C0 AF and E0
    // 80 AF both spell the slash, a one-byte character, in more bytes than it needs.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"plain", true},
        {"\xC3\xA9", true},
        {"\xF0\x9F\x98\x80", true},
        {"\xF4\x8F\xBF\xBF", true},   // U+10FFFF
        {"\xC0\xAF", false},          // overlong
        {"\xE0\x80\xAF", false},      // overlong
        {"\xED\xA0\x80", false},      // surrogate
        {"\xF4\x90\x80\x80", false},  // past U+10FFFF
        {"\xC3", false},              // cut short
        {"\x80", false},              // lone continuation
    };
    for (const auto& [s, ok] : cases) EXPECT_EQ(eng::is_valid_utf8(s), ok) << testing::PrintToString(s);
}
