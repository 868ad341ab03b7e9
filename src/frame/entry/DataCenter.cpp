#include "frame/entry/DataCenter.h"

namespace Tonnel::Core {

void DataCenter::Set(const std::string& key, const Ref<Object>& value) {
    const bool isKnown = datapool.contains(key);
    if (isKnown && datapool.at(key) == value) return;
    datapool[key] = value;
    OnChange(key, value, isKnown ? ChangeType::Change : ChangeType::Add);
}

void DataCenter::Remove(const std::string& key) {
    if (const auto entry = datapool.extract(key)) OnChange(entry.key(), entry.mapped(), ChangeType::Remove);
}

void DataCenter::Clear() {
    datapool.clear();
    OnChange.Clear();
}

}  // namespace Tonnel::Core
