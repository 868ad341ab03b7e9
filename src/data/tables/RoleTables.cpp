/*
 * Reads a stamina band from its cell and finds when an animation event falls within its clip.
 */
#include "data/tables/RoleTables.h"

#include "engine/assets/FieldReader.h"

namespace Kestova::XmlConfig {

void ParseField(const FieldText& field, powerBuff& band) {
    const std::vector<std::string> pieces = Split(field.text, '/');
    if (pieces.size() < 3) Fail("\"{}\" is not three numbers", field.text);
    band = {Parse<int>(pieces[0]), Parse<float>(pieces[1]), Parse<float>(pieces[2])};
}

FixedPoint FSAnimEventDic::GetEventTime(std::string_view eventKey) const {
    const FSAnimationEvent* event = FirstRow(eventList, &FSAnimationEvent::parameter, std::string(eventKey));
    // Per becomes fixed point before the division, which keeps the fraction: 25 percent of a 2
    // second clip is 0.5.
    return event ? FixedPoint(clipLength) * (FixedPoint(event->per) / 100) : FixedPoint();
}

}  // namespace Kestova::XmlConfig
