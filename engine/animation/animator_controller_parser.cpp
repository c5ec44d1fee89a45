/*
 * Turns a JSON description of a state machine into an AnimatorController, replacing the names
 * written there with indices. Parameters are read first, then states, then the transitions and the
 * default state, since each later step looks names up in what the earlier ones built. Mistakes are
 * added to the JSON reader and reading goes on, so one pass can report several of them. A
 * controller is returned only if no error was added along the way; otherwise the result is null
 * and the partly filled definition is dropped.
 */
#include "engine/animation/animator_controller_parser.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <fmt/format.h>

#include "engine/animation/state_machine_behaviour_registry.h"

namespace engine {
namespace {

using ParameterType = AnimatorControllerParameterType;

// The value is a plain int so that ReadChoice can serve both enums; callers cast it back to the
// enum whose table they passed.
struct Named {
  std::string_view name;
  int value;
};

constexpr std::array<Named, 4> kParameterTypes{{
    {"float", static_cast<int>(ParameterType::Float)},
    {"int", static_cast<int>(ParameterType::Int)},
    {"bool", static_cast<int>(ParameterType::Bool)},
    {"trigger", static_cast<int>(ParameterType::Trigger)},
}};

constexpr std::array<Named, 6> kConditionModes{{
    {"if", static_cast<int>(AnimatorConditionMode::If)},
    {"ifNot", static_cast<int>(AnimatorConditionMode::IfNot)},
    {"greater", static_cast<int>(AnimatorConditionMode::Greater)},
    {"less", static_cast<int>(AnimatorConditionMode::Less)},
    {"equals", static_cast<int>(AnimatorConditionMode::Equals)},
    {"notEqual", static_cast<int>(AnimatorConditionMode::NotEqual)},
}};

// Lists the accepted words for an error message. The separator depends on whether anything is
// listed yet, so the first name gets none: "float", "int", "bool", "trigger".
template <std::size_t N>
std::string Choices(const std::array<Named, N>& names) {
  std::string listed;
  for (const Named& named : names) listed += fmt::format("{0}\"{1}\"", listed.empty() ? "" : ", ", named.name);
  return listed;
}

// Returns nullopt both for an absent field and for a word outside the table. A caller that must
// tell the two apart asks json.Has, as ReadCondition does.
template <std::size_t N>
std::optional<int> ReadChoice(const JsonReader& json, std::string_view key, const std::array<Named, N>& names,
                              FieldPresence presence) {
  const std::optional<std::string> written = json.ReadString(key, presence);
  if (!written) return std::nullopt;
  for (const Named& named : names)
    if (named.name == *written) return named.value;
  json.AddError(key, fmt::format("expected one of {0}, found \"{1}\"", Choices(names), *written));
  return std::nullopt;
}

// Searches the parameter table backwards, from value to word, so that messages name a type exactly
// as it is written in the JSON.
std::string_view TypeName(ParameterType type) {
  for (const Named& named : kParameterTypes)
    if (named.value == static_cast<int>(type)) return named.name;
  return "unknown";
}

std::string ListNames(const std::vector<std::string>& names) {
  // Keeps the brackets in the messages from being empty: with nothing to choose from they read
  // (none).
  if (names.empty()) return "none";
  std::string listed;
  for (const std::string& name : names) listed += fmt::format("{0}\"{1}\"", listed.empty() ? "" : ", ", name);
  return listed;
}

// Both fields are read before either is tested, so a parameter lacking a name still has its type
// checked.
std::optional<AnimatorControllerParameter> ReadParameter(const JsonReader& json) {
  const std::optional<std::string> name = json.ReadString("name", FieldPresence::Required);
  const std::optional<int> type = ReadChoice(json, "type", kParameterTypes, FieldPresence::Required);
  if (!name || !type) return std::nullopt;
  // Only the name and type are given; the three defaults start at zero or false, and the switch
  // fills at most the one that fits the type.
  AnimatorControllerParameter parameter{*name, static_cast<ParameterType>(*type)};
  switch (parameter.type) {
    case ParameterType::Float: parameter.defaultFloat = json.ReadNumber("default", FieldPresence::Optional).value_or(0.0f); break;
    case ParameterType::Int: parameter.defaultInt = json.ReadInteger("default", FieldPresence::Optional).value_or(0); break;
    case ParameterType::Bool: parameter.defaultBool = json.ReadBool("default", FieldPresence::Optional).value_or(false); break;
    case ParameterType::Trigger: break;  // a trigger always starts unset; a "default" is reported as unknown
  }
  return parameter;
}

class ControllerReader {
 public:
  // Keeps references to both arguments, so they must outlive the reader.
  ControllerReader(const JsonReader& json, const AnimatorControllerParser::ClipLoader& loadClip)
      : json_(json), loadClip_(loadClip) {}

  std::shared_ptr<const AnimatorController> Read(std::string defaultName) {
    // Errors may already have been added before this controller is read; only new ones make it
    // fail. With 2 before and 2 after, the controller is built; with 3 after, the result is null.
    const std::size_t errorsBefore = json_.errorCount();
    AnimatorController::Definition controller;
    controller.name = json_.ReadString("name", FieldPresence::Optional).value_or(std::move(defaultName));
    controller.parameters = ReadParameters();
    // ReadCondition looks names up through this pointer, so it has to be set before any transition
    // is read. It points at a local and is of no use once Read returns.
    parameters_ = &controller.parameters;

    // States first, transitions after: a transition may lead to a state written below it.
    const auto stateList = json_.ReadObjectList("states", FieldPresence::Required);
    if (stateList && stateList->empty()) json_.AddError("states", "expected at least one state, found an empty array");
    // ReadState sees the list before its own result is appended, so a state is never compared with
    // itself.
    for (const JsonReader& state : stateList.value_or(std::vector<JsonReader>{}))
      controller.states.push_back(ReadState(state, controller.states));
    // Set once the list is complete: ReadStateName goes through this pointer for transitions and
    // for the default state.
    states_ = &controller.states;
    // Entry i of the JSON list belongs to state i because every entry pushed a state, even a
    // faulty one. Without a list the loop does not run.
    for (std::size_t i = 0; stateList && i < stateList->size(); ++i)
      controller.states[i].transitions = ReadTransitions((*stateList)[i], "transitions", false);
    controller.anyStateTransitions = ReadTransitions(json_, "anyStateTransitions", true);
    // State 0 stands in both for an absent name and for an unknown one; the unknown one has added
    // an error, so that controller is not returned.
    controller.defaultState = ReadDefaultState().value_or(0);

    // Comes after all the reading, when every field this parser understands has been asked for.
    json_.ReportUnknownFields();
    if (json_.errorCount() != errorsBefore) return nullptr;
    return std::make_shared<const AnimatorController>(std::move(controller));
  }

 private:
  // Faulty and repeated parameters are left out, so a condition that names a faulty one is
  // reported as well. Of two with the same name the first is kept.
  std::vector<AnimatorControllerParameter> ReadParameters() const {
    std::vector<AnimatorControllerParameter> parameters;
    const auto list = json_.ReadObjectList("parameters", FieldPresence::Optional);
    for (const JsonReader& json : list.value_or(std::vector<JsonReader>{})) {
      std::optional<AnimatorControllerParameter> parameter = ReadParameter(json);
      if (!parameter) continue;
      const bool twice = std::any_of(parameters.begin(), parameters.end(),
                                     [&](const AnimatorControllerParameter& p) { return p.name == parameter->name; });
      if (twice) {
        json.AddError("name", fmt::format("a parameter named \"{0}\" is already declared", parameter->name));
        continue;
      }
      parameters.push_back(std::move(*parameter));
    }
    return parameters;
  }

  // Always returns a state, whatever was wrong with it, so that positions in the state list keep
  // matching the JSON. Its transitions are filled in later by Read.
  AnimatorState ReadState(const JsonReader& json, const std::vector<AnimatorState>& earlier) const {
    AnimatorState state;
    state.name = json.ReadString("name", FieldPresence::Required).value_or("");
    // A state whose name could not be read is held as an empty string; those are not reported as
    // duplicates of each other.
    const bool twice = std::any_of(earlier.begin(), earlier.end(),
                                   [&](const AnimatorState& s) { return !s.name.empty() && s.name == state.name; });
    if (twice) json.AddError("name", fmt::format("a state named \"{0}\" is already declared", state.name));
    // The loader is called only when the field is written; otherwise the clip stays null and the
    // state animates nothing.
    if (json.Has("clip")) state.clip = loadClip_(json, "clip");
    // A state played a hundred times faster than written would skip every key of its clip.
    state.speed = json.ReadNumber("speed", FieldPresence::Optional, {0.0f, 100.0f}).value_or(1.0f);
    state.behaviours = json.ReadStringList("behaviours", FieldPresence::Optional).value_or(std::vector<std::string>{});
    // Does not stop at the first unregistered name, so each one gets its own error.
    for (const std::string& behaviour : state.behaviours) {
      if (StateMachineBehaviourRegistry::IsRegistered(behaviour)) continue;
      json.AddError("behaviours", fmt::format("expected a registered state behaviour ({0}), found \"{1}\"",
                                              ListNames(StateMachineBehaviourRegistry::names()), behaviour));
    }
    return state;
  }

  // Translates a state's name into its index; an unknown name is reported together with the names
  // that exist.
  std::optional<std::size_t> ReadStateName(const JsonReader& json, std::string_view key,
                                           FieldPresence presence) const {
    const std::optional<std::string> name = json.ReadString(key, presence);
    if (!name) return std::nullopt;
    for (std::size_t i = 0; i < states_->size(); ++i)
      if ((*states_)[i].name == *name) return i;
    std::vector<std::string> known;
    for (const AnimatorState& state : *states_) known.push_back(state.name);
    json.AddError(key, fmt::format("expected the name of a state ({0}), found \"{1}\"", ListNames(known), *name));
    return std::nullopt;
  }

  std::optional<std::size_t> ReadDefaultState() const { return ReadStateName(json_, "defaultState", FieldPresence::Optional); }

  // Keeps the written order, which is the order the animator tries transitions in. Those that
  // could not be read completely are left out.
  std::vector<AnimatorStateTransition> ReadTransitions(const JsonReader& owner, std::string_view key,
                                                       bool fromAnyState) const {
    std::vector<AnimatorStateTransition> transitions;
    const auto list = owner.ReadObjectList(key, FieldPresence::Optional);
    for (const JsonReader& json : list.value_or(std::vector<JsonReader>{}))
      if (auto transition = ReadTransition(json, fromAnyState)) transitions.push_back(std::move(*transition));
    return transitions;
  }

  // A failure only clears `complete` and reading continues, so a wrong destination does not hide a
  // wrong condition. The flag is tested once, at the end.
  std::optional<AnimatorStateTransition> ReadTransition(const JsonReader& json, bool fromAnyState) const {
    AnimatorStateTransition transition;
    const std::optional<std::size_t> destination = ReadStateName(json, "to", FieldPresence::Required);
    bool complete = destination.has_value();
    const auto conditions = json.ReadObjectList("conditions", FieldPresence::Optional);
    for (const JsonReader& condition : conditions.value_or(std::vector<JsonReader>{})) {
      std::optional<AnimatorCondition> read = ReadCondition(condition);
      // One unreadable condition drops the whole transition: kept without it, the transition would
      // be taken on fewer conditions than were written.
      complete = complete && read.has_value();
      if (read) transition.conditions.push_back(*read);
    }
    transition.hasExitTime = json.ReadBool("hasExitTime", FieldPresence::Optional).value_or(false);
    transition.exitTime = ReadNonNegative(json, "exitTime", 1.0f);
    transition.duration = ReadNonNegative(json, "duration", 0.0f);
    // Asked for only on transitions from any state; on a state's own transitions the member keeps
    // its default of true.
    if (fromAnyState)
      transition.canTransitionToSelf = json.ReadBool("canTransitionToSelf", FieldPresence::Optional).value_or(true);
    // Looks at the conditions as written, not at those that were read. A single misspelt condition
    // therefore gives its own error without this one on top, while an absent list and an empty one
    // are both caught here.
    if (!transition.hasExitTime && (!conditions || conditions->empty())) {
      json.AddError("", "a transition without an exit time needs conditions, or it would leave at once, every time");
      complete = false;
    }
    if (!complete) return std::nullopt;
    // `complete` started out as whether a destination was found and can only turn false, so there
    // is a value here.
    transition.destination = *destination;
    return transition;
  }

  // Resolves the parameter first, because its type decides whether a mode is required, which modes
  // fit and how the threshold is read.
  std::optional<AnimatorCondition> ReadCondition(const JsonReader& json) const {
    const std::optional<std::string> name = json.ReadString("parameter", FieldPresence::Required);
    if (!name) return std::nullopt;
    const auto parameter = std::find_if(parameters_->begin(), parameters_->end(),
                                        [&](const AnimatorControllerParameter& p) { return p.name == *name; });
    if (parameter == parameters_->end()) {
      std::vector<std::string> known;
      for (const AnimatorControllerParameter& p : *parameters_) known.push_back(p.name);
      json.AddError("parameter", fmt::format("expected a declared parameter ({0}), found \"{1}\"", ListNames(known), *name));
      return std::nullopt;
    }
    AnimatorCondition condition;
    // The distance from the start of the list is the index the condition stores; the controller
    // keeps its parameters in this same order.
    condition.parameter = static_cast<std::size_t>(parameter - parameters_->begin());
    const bool isSwitch = parameter->type == ParameterType::Bool || parameter->type == ParameterType::Trigger;
    // A trigger or a bool reads as "if" unless told otherwise; a number needs its comparison.
    const auto mode = ReadChoice(json, "mode", kConditionModes, isSwitch ? FieldPresence::Optional : FieldPresence::Required);
    // A mode that is written but not understood must not fall back to "if", so it is told apart
    // from an absent one here.
    if (!mode && json.Has("mode")) return std::nullopt;
    if (!mode && !isSwitch) return std::nullopt;
    condition.mode = mode ? static_cast<AnimatorConditionMode>(*mode) : AnimatorConditionMode::If;

    const bool compares = condition.mode != AnimatorConditionMode::If && condition.mode != AnimatorConditionMode::IfNot;
    // A trigger takes only "if", a bool also "ifNot", and a number any of the four comparisons. A
    // bool with "greater" has `compares` true and so does not fit; a float with "if" has it false
    // and fails too.
    const bool fits = parameter->type == ParameterType::Trigger ? condition.mode == AnimatorConditionMode::If
                      : parameter->type == ParameterType::Bool  ? !compares
                                                                : compares;
    if (!fits) {
      const std::string_view allowed = parameter->type == ParameterType::Trigger ? "\"if\""
                                       : parameter->type == ParameterType::Bool  ? "\"if\" or \"ifNot\""
                                           : "\"greater\", \"less\", \"equals\" or \"notEqual\"";
      json.AddError("mode", fmt::format("a {0} parameter takes {1}", TypeName(parameter->type), allowed));
      return std::nullopt;
    }
    // Switches have nothing to compare with, so no threshold is asked for and the member stays at
    // 0.
    if (!compares) return condition;
    if (parameter->type == ParameterType::Int) {
      const std::optional<int> threshold = json.ReadInteger("threshold", FieldPresence::Required);
      if (!threshold) return std::nullopt;
      // A condition has one float threshold for both number types, so a whole number is converted:
      // 3 is stored as 3.0.
      condition.threshold = static_cast<float>(*threshold);
    } else {
      const std::optional<float> threshold = json.ReadNumber("threshold", FieldPresence::Required);
      if (!threshold) return std::nullopt;
      condition.threshold = *threshold;
    }
    return condition;
  }

  // A time of 0 or more, in seconds or in lengths of the state's clip: never an hour.
  static float ReadNonNegative(const JsonReader& json, std::string_view key, float fallback) {
    // The bounds apply to the number read from the JSON; the fallback is returned as it is.
    return json.ReadNumber(key, FieldPresence::Optional, {0.0f, 3600.0f}).value_or(fallback);
  }

  const JsonReader& json_;
  const AnimatorControllerParser::ClipLoader& loadClip_;
  // Null until Read has filled the matching list; the methods that look names up must not run
  // before that.
  const std::vector<AnimatorControllerParameter>* parameters_ = nullptr;
  const std::vector<AnimatorState>* states_ = nullptr;
};

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorControllerParser::Parse(const JsonReader& json,
                                                                          std::string defaultName,
                                                                          const ClipLoader& loadClip) {
  // The reader exists only for this one call, so the references it keeps to `json` and `loadClip`
  // do not outlast them.
  return ControllerReader(json, loadClip).Read(std::move(defaultName));
}

}  // namespace engine
