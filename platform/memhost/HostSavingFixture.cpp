/*
 * Reads the optional "saving" object of a fixture into the application's HostSaving state, which
 * the save handler consults later. A member that is absent leaves its value in the state as it
 * was. Members are stored one by one as they pass their check, so a false result can follow after
 * earlier members were already applied.
 */
#include "platform/memhost/HostSavingFixture.h"

#include <cstring>
#include <limits>

#include "platform/memhost/MemHost.h"

bool readSavingFixture(MemHost& host, const rapidjson::Value& root, std::string& error)
{
    if (!root.IsObject() || !root.HasMember("saving"))
        return true;
    const rapidjson::Value& saving = root["saving"];
    if (!saving.IsObject()) {
        error = "\"saving\" is not an object";
        return false;
    }
    HostSaving& state = host.application().saving;
    if (saving.HasMember("outcome")) {
        const rapidjson::Value& outcome = saving["outcome"];
        const struct
        {
            const char* name;
            HostSaveOutcome outcome;
        } kOutcomes[] = {{"write", HostSaveOutcome::WriteFile},
                         {"nothing", HostSaveOutcome::WriteNothing},
                         {"fail", HostSaveOutcome::Fail},
                         {"partial", HostSaveOutcome::FailAfterPartialFile}};
        bool known = false;
        // Names must match whole and in case. A value that is not a string matches no row and is
        // reported as unknown.
        for (const auto& entry : kOutcomes) {
            if (outcome.IsString() && std::strcmp(outcome.GetString(), entry.name) == 0) {
                state.outcome = entry.outcome;
                known = true;
            }
        }
        if (!known) {
            error = "\"saving\" has an unknown \"outcome\"";
            return false;
        }
    }
    if (saving.HasMember("error")) {
        const rapidjson::Value& code = saving["error"];
        // IsInt comes first because GetInt needs an int. Zero is refused since it equals noErr and
        // would make a failed save look like a success. 40000 fits an int but not the 16 bits of
        // OSErr, so it is refused instead of being changed by the cast below.
        if (!code.IsInt() || code.GetInt() == 0 || code.GetInt() < std::numeric_limits<OSErr>::min() ||
            code.GetInt() > std::numeric_limits<OSErr>::max()) {
            error = "\"saving\" has an \"error\" that is not a non-zero 16-bit code";
            return false;
        }
        state.failure = static_cast<OSErr>(code.GetInt());
    }
    if (saving.HasMember("cancelInDialog")) {
        if (!saving["cancelInDialog"].IsBool()) {
            error = "\"saving\" has a \"cancelInDialog\" that is not true or false";
            return false;
        }
        state.cancelInDialog = saving["cancelInDialog"].GetBool();
    }
    return true;
}
