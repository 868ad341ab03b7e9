/*
 * Turns a grade's cost cell into pairs of id and count and checks each count as a price;
 * "1,500|2,30" gives (1, 500) and (2, 30).
 */
#include "data/tables/GrowthTables.h"

namespace Kestova::XmlConfig {

std::vector<glm::ivec2> Property_Grade::GetNeeds() const {
    std::vector<glm::ivec2> needs;
    for (const std::vector<int>& pair : Need) {
        if (pair.size() != 2) Fail("a need of the grade {} is not an id and a count", Name);
        needs.emplace_back(pair[0], pair[1]);
    }
    return needs;
}

void Property_Grade::Check() const {
    for (const glm::ivec2& need : GetNeeds()) CheckPrice(need.y, "reaching the grade", need.x);
}

}  // namespace Kestova::XmlConfig
