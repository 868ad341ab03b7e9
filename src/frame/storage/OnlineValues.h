#pragma once

#include <functional>
#include <string>

namespace MKBasic::Common {

/// Where the profile's stored values live while the game is online: the server's copy, which the net layer keeps. A
/// key that is missing is added, with the default.
class OnlineValues {
public:
    virtual int GetInt(const std::string& key, int def) = 0;
    virtual float GetFloat(const std::string& key, float def) = 0;
    virtual std::string GetString(const std::string& key, const std::string& def) = 0;
    virtual void SetInt(const std::string& key, int val) = 0;
    virtual void SetFloat(const std::string& key, float val) = 0;
    virtual void SetString(const std::string& key, const std::string& val) = 0;
    virtual void Delete(const std::string& key) = 0;
    /// Before a stored list deletes the values of the item under this key.
    virtual void ListDeleteItem(const std::string& key) = 0;

    // The lists whose items are known by two fields report their changes themselves, offline too.
    virtual void GrowupDataChange(int type, int id, int val, bool isNew) = 0;
    virtual void SkillSlotsDataChange(int roleID, int skillID) = 0;
    virtual void TalentSkillDataChange(int roleID, int skillID, int skillPos, bool isNew) = 0;

    /// The one that the app has named. Before it has, this is a `Failure`.
    static OnlineValues& Current();
    /// Gives that one, made on first use if need be.
    static void SetSource(std::function<OnlineValues&()> source) { OnlineValues::source = std::move(source); }

protected:
    ~OnlineValues() = default;

private:
    static inline std::function<OnlineValues&()> source;
};

}  // namespace MKBasic::Common
