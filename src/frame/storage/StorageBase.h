#pragma once

#include <string>

namespace MKBasic::Common {

/// Where stored values keep their ints, floats and strings.
class StorageBase {
public:
    virtual ~StorageBase() = default;

    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetSrting(const std::string& key, const std::string& value) = 0;
    virtual int GetInt(const std::string& key, int def) = 0;
    virtual float GetFloat(const std::string& key, float def) = 0;
    virtual std::string GetSrting(const std::string& key, const std::string& def) = 0;
    virtual void Delete(const std::string& key) = 0;
    virtual void Save() = 0;
    /// A stored list is about to delete the item under this key, whose values can still be read.
    virtual void ListDeleteItem(const std::string& /*key*/) {}
};

}  // namespace MKBasic::Common
