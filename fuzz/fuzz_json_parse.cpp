// Text values (the save editor's input and the data files): parsing never crashes, and whatever
// parses prints and encodes again to the same value.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/data/serialize.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto value = eng::from_json(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!value) return 0;
    for (int indent : {-1, 4}) {
        auto text = eng::to_json(*value, indent);
        if (!text) std::abort();
        auto again = eng::from_json(*text);
        if (!again || !(*again == *value)) std::abort();
    }
    auto bytes = eng::to_cbor(*value);
    if (!bytes) std::abort();
    auto decoded = eng::from_cbor(*bytes);
    if (!decoded || !(*decoded == *value)) std::abort();
    return 0;
}
