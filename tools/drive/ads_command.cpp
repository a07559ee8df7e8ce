/*
 * Lets a script choose how the ad network behaves, by setting a static value that stays until it
 * is set again.
 */
#include "platform/desktop/stand_in_ad_network.h"
#include "tools/drive/command.h"

namespace drive {
namespace {

using platform::AdBehaviour;

constexpr std::pair<std::string_view, AdBehaviour> kBehaviours[] = {
    {"reward", AdBehaviour::Reward},
    {"skip", AdBehaviour::Skip},
    {"late-reward", AdBehaviour::LateReward},
    {"no-fill", AdBehaviour::NoFill},
    {"silent", AdBehaviour::Silent}};

void Ads(Driver& driver, const Arguments& arguments) {
    for (const auto& [name, behaviour] : kBehaviours) {
        if (name != arguments[0]) continue;
        platform::StandInAdNetwork::behaviour = behaviour;
        return driver.Frames();
    }
    throw Failure("The advertisements cannot behave as '" + arguments[0] + "'.");
}
// The choices are joined without blanks, so Command::Takes counts them as one argument.
DRIVE_COMMAND("ads reward|skip|late-reward|no-fill|silent", Ads);

}  // namespace
}  // namespace drive
