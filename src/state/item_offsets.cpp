// ItemOffsets: reading and answering the display offset table.
#include "state/item_offsets.h"

#include <stdexcept>

#include "engine/data/serialize.h"
#include "engine/platform/user_dir.h"

namespace orvane {

ItemOffsets::ItemOffsets(const std::filesystem::path& file) {
    std::string why;
    auto bytes = eng::read_file_capped(file, eng::MAX_DECODE_BYTES, &why);
    if (!bytes) throw std::runtime_error(file.string() + ": " + why);
    auto table =
        eng::from_json(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), &why);
    if (!table) throw std::runtime_error(file.string() + ": " + why);
    if (!table->is_map()) throw std::runtime_error(file.string() + ": not a map from item code to [x, y]");
    for (const auto& [code, v] : *table->map()) {
        const eng::ValueList* pair = v.list();
        auto in_range = [](const eng::Value& n) {
            return n.is_int() && n.as_int() >= -4096 && n.as_int() <= 4096;
        };
        if (code.size() != 3 || !pair || pair->size() != 2 || !in_range((*pair)[0]) ||
            !in_range((*pair)[1])) {
            throw std::runtime_error(file.string() + ": entry \"" + code +
                                     "\" must be a three-character item code mapped to [x, y] whole numbers");
        }
        offsets_[code] = {static_cast<int>((*pair)[0].as_int()), static_cast<int>((*pair)[1].as_int())};
    }
}

std::pair<int, int> ItemOffsets::get_item_offset(std::string_view code) const {
    auto it = offsets_.find(std::string(code));
    return it == offsets_.end() ? std::pair<int, int>{0, 0} : it->second;
}

}  // namespace orvane
