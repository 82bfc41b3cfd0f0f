#include "state/content_boot.h"

#include "rules/item_calculator.h"

namespace orvane {

std::optional<ContentError> load_content_for_start(const std::filesystem::path& data_dir, Content& out) {
    if (auto error = Content::load(data_dir, out)) return error;
    return check_content_complete(out);
}

std::optional<ContentError> check_rule_tables(const ItemData& item_data) {
    return ItemCalculator::check_tables(item_data);
}

}  // namespace orvane
