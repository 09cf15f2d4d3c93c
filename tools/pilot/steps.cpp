/*
 * Turns the lines of a script into functions that act on a Pilot. ParseLine chooses by the kind of
 * line, and ParseStep finds the words in the table and hands the rest to the parser listed there.
 * Arguments are taken while the line is parsed, but the scene is searched only when the returned
 * function runs, since earlier steps decide what is in it. A step fails by throwing StepError, and
 * changes the order of the lines by setting the pilot's jump.
 */
#include "pilot/steps.h"

#include "foundation/prefs_store.h"
#include "pilot/bot.h"
#include "pilot/conditions.h"
#include "pilot/monkey.h"
#include "pilot/pilot.h"
#include "pilot/scene_search.h"
#include "platform/assets/schema.h"
#include "platform/core/text.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/graphics_device.h"
#include "platform/graphics/screen.h"
#include "platform/math/random.h"
#include "platform/scene/engine.h"
#include "platform/services/application.h"
#include "platform/services/service_settings.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/profile.h"

namespace {

constexpr float usualDragSeconds = 0.5f;

// The braces matter: they evaluate from left to right, so x is taken before y, which the arguments
// of an ordinary call would not promise.
Vector2 TakePoint(Words& words) { return {words.TakeFloat(), words.TakeFloat()}; }

/// "NUMBER UNIT", in seconds.
double TakeDuration(Words& words) {
    // "2 hours" gives 2 * 3600 = 7200 seconds. Singular and plural are both taken, whatever the
    // number.
    static constexpr std::pair<std::string_view, double> units[] = {
        {"second", 1}, {"minute", 60}, {"hour", 3600}, {"day", 86400}};
    const float count = words.TakeFloat();
    const std::string word = words.TakeText();
    for (const auto& [unit, seconds] : units) {
        if (word == unit || word == std::string(unit) + "s") return count * seconds;
    }
    throw StepError("expected seconds, minutes, hours or days, not '" + word + "'");
}

MessageArgument ToArgument(const std::string& word) {
    if (word == "true" || word == "false") return word == "true";
    // Whole numbers are tried before fractions, so that "3" arrives as an int; whatever is neither
    // a flag nor a number stays text.
    if (const auto number = Text::ParseInt(word)) return *number;
    if (const auto number = Text::ParseFloat(word)) return *number;
    return word;
}

// A member function without arguments can be called with just the pilot, so its pointer serves as
// a step directly.
Step Launch(Words&) { return &Pilot::Launch; }

Step Load(Words& words) {
    return [name = words.TakeText()](Pilot& pilot) { pilot.LoadScene(name); };
}

Step Resize(Words& words) {
    return [size = ReadScreenSize(words.TakeText())](Pilot& pilot) {
        // The window's resizer has to be set before this step runs. The frame afterwards lets the
        // game meet the new size.
        pilot.resizeWindow(size.first, size.second);
        pilot.RunFrames();
    };
}

Step Damage(Words& words) {
    std::string file = words.TakeText();
    std::string damage = words.TakeText();
    // Checked here because DamageContent takes an unknown word without complaint and would write
    // an unharmed copy.
    if (damage != "empty" && damage != "cut" && damage != "garbage") {
        throw StepError("expected empty, cut or garbage, not '" + damage + "'");
    }
    return [file, damage](Pilot& pilot) { pilot.DamageContent(file, damage); };
}

Step Restart(Words&) {
    // Only raises the flag; nothing is ended or started within the step.
    return [](Pilot& pilot) { pilot.isRestartDue = true; };
}

Step WaitFrames(Words& words) {
    return [count = words.TakeInt()](Pilot& pilot) { pilot.RunFrames(count); };
}

Step WaitSeconds(Words& words) {
    return [seconds = words.TakeFloat()](Pilot& pilot) { pilot.RunSeconds(seconds); };
}

template <class Test, class Action>
void RunUntil(Pilot& pilot, const Test& condition, Action beforeEachFrame) {
    // The limit is counted in game frames, not in the machine's time, so a slow machine gives up
    // at the same point of the play.
    const int lastFrame = pilot.frameCount + Mathf::RoundToInt(pilot.timeLimit * Time::framesPerSecond);
    // The condition is looked at before the first frame, so one that already holds costs none, and
    // again after the last, so one that comes true just then still passes.
    for (Observation look = condition(); !look.holds; look = condition()) {
        if (pilot.frameCount >= lastFrame) {
            throw StepError(Text::Format("timed out after {} s: {}", pilot.timeLimit, look.seen));
        }
        beforeEachFrame();
        pilot.RunFrames();
    }
}

Step Wait(Words& words) {
    return [condition = ParseCondition(words)](Pilot& pilot) { RunUntil(pilot, condition, [] {}); };
}

template <Bot::Style style>
Step FlyUntil(Words& words) {
    return [condition = ParseCondition(words)](Pilot& pilot) {
        // Made anew for each run of the step, so nothing the bot remembers carries over from an
        // earlier flight.
        Bot bot(style);
        RunUntil(pilot, condition, [&] { bot.Steer(); });
        bot.LetGo();
        // Without this frame the game would not see the release before the next step begins.
        pilot.RunFrames();
    };
}

Step Seed(Words& words) {
    // Reseeds the game's chance only; the pilot's own stream goes on from where it was.
    return [seed = words.TakeInt()](Pilot&) { Random::Seed(seed); };
}

Step FlySeconds(Words& words) {
    return [seconds = words.TakeFloat()](Pilot& pilot) {
        Bot bot(Bot::Style::Careful);
        // A part of a frame counts as a whole one here: a time worth 2.5 frames runs three. The
        // time limit of the waits plays no part.
        for (int frame = 0; frame < seconds * Time::framesPerSecond; ++frame) {
            bot.Steer();
            pilot.RunFrames();
        }
        bot.LetGo();
        pilot.RunFrames();
    };
}

Step Expect(Words& words) {
    return [condition = ParseCondition(words)](Pilot&) {
        // Looks once and runs no frame, so what is expected must already be so.
        if (const Observation look = condition(); !look.holds) throw StepError(look.seen);
    };
}

Step Timeout(Words& words) {
    // Holds for every later wait of this pilot until it is changed again.
    return [seconds = words.TakeFloat()](Pilot& pilot) { pilot.timeLimit = seconds; };
}

Step TapAt(Words& words) {
    // Fractions become pixels when the step runs, so a resize earlier in the script is taken into
    // account.
    return [point = TakePoint(words)](Pilot& pilot) { pilot.Tap(ToPixels(point)); };
}

Step Tap(Words& words) {
    return [path = words.TakeText()](Pilot& pilot) {
        // Aimed when the step runs, because the object may appear or move after the script has
        // been read.
        const Aim aim = AimAt(path);
        if (!aim.obstacle.empty()) throw StepError(aim.obstacle);
        pilot.Tap(aim.point);
    };
}

Step Drag(Words& words) {
    const Vector2 from = TakePoint(words);
    const Vector2 to = TakePoint(words);
    const float seconds = words.IsEmpty() ? usualDragSeconds : words.TakeFloat();
    return [=](Pilot& pilot) { pilot.Drag(ToPixels(from), ToPixels(to), seconds); };
}

/// The distance is in widths of the screen, since the menus are as wide at every shape.
Step DragFrom(Words& words) {
    const std::string path = words.TakeText();
    const Vector2 distance = TakePoint(words);
    const float seconds = words.IsEmpty() ? usualDragSeconds : words.TakeFloat();
    return [=](Pilot& pilot) {
        const Aim aim = AimAt(path);
        if (!aim.obstacle.empty()) throw StepError(aim.obstacle);
        // Both parts are scaled by the width: on a screen of 600 by 800, a distance of 0.5 0.25 is
        // 300 pixels across and 150 up or down, not 200.
        pilot.Drag(aim.point, aim.point + distance * Screen::GetSize().x, seconds);
    };
}

Step Pinch(Words& words) {
    const Vector2 point = TakePoint(words);
    return [point, notches = words.TakeFloat()](Pilot& pilot) {
        // The mouse moves first, so that the wheel turns over the wanted point.
        InputFeed::MoveMouse(ToPixels(point));
        InputFeed::TurnWheel(notches);
        pilot.RunSeconds(1);
    };
}

Step Back(Words&) {
    return [](Pilot& pilot) { pilot.PressKey(KeyCode::Escape); };
}

Step Key(Words& words) {
    KeyCode key{};
    ReadValue(ContentNode::Parse(words.TakeText(), "key"), key);
    return [key](Pilot& pilot) { pilot.PressKey(key); };
}

Step Monkey(Words& words) {
    return [seconds = words.TakeFloat()](Pilot& pilot) { PlayAtRandom(pilot, seconds); };
}

Step ClockAdd(Words& words) {
    return [seconds = TakeDuration(words)](Pilot& pilot) {
        // Runs no frame, so the game finds the changed time in the next step that does.
        pilot.clock->SetLocalTime(pilot.clock->GetLocalTime().AddSeconds(seconds));
    };
}

Step ClockSet(Words& words) {
    // Parsed with the line, so a malformed time fails before the step is run, and the function
    // below can rely on having one.
    const std::optional<DateTime> time = DateTime::Parse(words.TakeText());
    if (!time) throw StepError("expected a time such as \"2031-04-09 17:05:00\"");
    return [time](Pilot& pilot) { pilot.clock->SetLocalTime(*time); };
}

/// The device moves to another time zone, or into or out of summer time: the local time moves, UTC does not.
Step ClockZone(Words& words) {
    return [offset = TakeDuration(words)](Pilot& pilot) { pilot.clock->SetUtcOffset(offset); };
}

/// The machine sleeps with the game running and its window in front, as with a laptop's lid closed.
Step ClockSleep(Words& words) {
    return [seconds = TakeDuration(words)](Pilot& pilot) { pilot.clock->Sleep(seconds); };
}

Step Suspend(Words& words) {
    return [seconds = TakeDuration(words)](Pilot& pilot) {
        Engine::SetPaused(true);
        // The clock moves between the two calls, so the game is paused at the old time and goes on
        // at the new one.
        pilot.clock->Advance(seconds);
        Engine::SetPaused(false);
    };
}

// The reader of the value and the function that stores it are template arguments, so one body
// serves the float, int, scrambled and text lines of the table.
template <auto take, auto set>
Step SetPreference(Words& words) {
    const std::string key = words.TakeText();
    return [key, value = (words.*take)()](Pilot&) { set(key, value); };
}

/// A flag, number or text that the component's class lists in Describe, as a cheat that sets up a test.
Step SetField(Words& words) {
    const MemberPath path(words.TakeText());
    return [path, value = words.TakeText()](Pilot&) {
        const Ref<Component> component = path.FindComponent();
        if (!component) throw StepError("there is no such component");
        const Schema schema = Schema::Of(*component);
        // Each kind is tried in turn, and a value that does not parse falls through: "fast" for a
        // number reaches the error at the end. Text comes last and takes the word as it is.
        if (const auto flag = schema.FindAccessor<bool>(path.member); flag && (value == "true" || value == "false")) {
            return flag->set(value == "true");
        }
        if (const auto number = schema.FindAccessor<float>(path.member)) {
            if (const auto parsed = Text::ParseFloat(value)) return number->set(*parsed);
        }
        if (const auto number = schema.FindAccessor<int>(path.member)) {
            if (const auto parsed = Text::ParseInt(value)) return number->set(*parsed);
        }
        if (const auto text = schema.FindAccessor<std::string>(path.member)) return text->set(value);
        throw StepError(path.type->name + " describes no flag, number or text '" + path.member + "' that takes '" +
                        value + "'");
    };
}

Step SetSetting(Words& words) {
    const std::string name = words.TakeText();
    return [name, value = words.TakeText()](Pilot&) { ServiceSettings::Override(name, value); };
}

/// As another program might do to the folder under the running game.
Step ProfileFolder(Words& words) {
    const std::string change = words.TakeText();
    if (change != "delete" && change != "replace") throw StepError("expected delete or replace, not '" + change + "'");
    return [isReplaced = change == "replace"](Pilot&) {
        const std::filesystem::path folder = Profile::GetFolder();
        // Appending with += extends the last name rather than adding a level, so the old folder
        // goes beside the profile. It is applied to a copy, as it changes its operand. What an
        // earlier replacement left there is cleared first, since a folder cannot be renamed onto
        // one that holds files.
        std::filesystem::remove_all(std::filesystem::path(folder) += ".replaced");
        // The cast drops the number of removed files, so that both ways out of the function return
        // nothing.
        if (!isReplaced) return static_cast<void>(std::filesystem::remove_all(folder));
        // The old files live on under the other name, while an empty folder takes their place at
        // the same path.
        std::filesystem::rename(folder, std::filesystem::path(folder) += ".replaced");
        std::filesystem::create_directory(folder);
    };
}

Step Network(Words& words) {
    const std::string state = words.TakeText();
    if (state != "on" && state != "off") throw StepError("expected on or off, not '" + state + "'");
    // On again, the machine's own link decides.
    return [isOff = state == "off"](Pilot&) {
        // Both branches need the same type: an optional holding false forces the link off, and an
        // empty one lifts the override.
        Application::OverrideReachability(isOff ? std::optional<bool>(false) : std::nullopt);
    };
}

Step Call(Words& words) {
    const MemberPath path(words.TakeText());
    // The argument may be left out, in which case the method is called with an empty one.
    const MessageArgument argument = words.IsEmpty() ? MessageArgument() : ToArgument(words.TakeText());
    return [=](Pilot&) {
        const Ref<Component> component = path.FindComponent();
        if (!component) throw StepError("there is no such component");
        if (!Schema::Of(*component).Call(*component, path.member, argument)) {
            throw StepError(path.type->name + " describes no method '" + path.member + "'");
        }
    };
}

Step Screenshot(Words& words) {
    // Made absolute while the line is read, so a later change of the working directory does not
    // move the picture.
    return [file = std::filesystem::absolute(words.TakeText())](Pilot& pilot) {
        // The frames run without a picture too, so that rendering changes nothing about the play.
        const bool isRendering = GraphicsDevice::Get() != nullptr;
        if (isRendering) {
            std::filesystem::create_directories(file.parent_path());
            // An old picture of this name would satisfy the check at the end even if no new one
            // were written.
            std::filesystem::remove(file);
            Graphics::CaptureScreenshot(file);
        }
        // Pictures may be skipped in this run, so drawing is forced for the two frames of the
        // capture, and the former setting is put back.
        const bool drewEveryFrame = std::exchange(pilot.drawsEveryFrame, true);
        pilot.RunFrames(2);
        pilot.drawsEveryFrame = drewEveryFrame;
        if (isRendering && !std::filesystem::exists(file)) throw StepError("no picture was written");
    };
}

/// The first name that fits is taken, so a longer one stands before its beginning. `docs/pilot.md` describes them.
constexpr std::pair<std::string_view, Step (*)(Words&)> steps[] = {
    {"back", Back},
    {"call", Call},
    {"clock add", ClockAdd},
    {"clock zone", ClockZone},
    {"clock set", ClockSet},
    {"clock sleep", ClockSleep},
    {"damage", Damage},
    {"drag from", DragFrom},
    {"drag", Drag},
    {"expect", Expect},

    {"fly recklessly until", FlyUntil<Bot::Style::Reckless>},
    {"fly seconds", FlySeconds},
    {"fly until", FlyUntil<Bot::Style::Careful>},
    {"key", Key},
    {"launch", Launch},
    {"load", Load},
    {"monkey", Monkey},
    {"network", Network},
    {"pinch", Pinch},
    {"profile", ProfileFolder},
    {"resize", Resize},
    {"restart", Restart},
    {"screenshot", Screenshot},
    {"seed", Seed},
    {"set field", SetField},
    {"set float", SetPreference<&Words::TakeFloat, PlayerPrefs::SetFloat>},
    {"set int", SetPreference<&Words::TakeInt, PlayerPrefs::SetInt>},
    {"set scrambled", SetPreference<&Words::TakeText, PrefsStore::SetScrambledString>},
    {"set setting", SetSetting},
    {"set text", SetPreference<&Words::TakeText, PlayerPrefs::SetString>},
    {"suspend", Suspend},
    {"tap at", TapAt},
    {"tap", Tap},
    {"timeout", Timeout},
    {"wait frames", WaitFrames},
    {"wait seconds", WaitSeconds},
    {"wait", Wait},
};

// The words come by value, because reading the condition uses them up and the line must keep its
// own. When the condition holds, no jump is set and the script goes on into the branch.
Step If(Words words, int skip) {
    return [condition = ParseCondition(words), skip](Pilot& pilot) {
        if (!condition().holds) pilot.jump = skip;
    };
}

Step Repeat(Words words, int passes, int leave) {
    // The counter is shared so that copies of the step count together, and so that the function
    // can change it although its captures are constant.
    return [condition = ParseCondition(words), passes, leave, done = std::make_shared<int>(0)](Pilot& pilot) {
        const Observation look = condition();
        // The condition is looked at before each pass, so the body may run not at all. With 3
        // passes, the first three visits count up to 3 and enter the body; the fourth leaves if
        // the condition holds and otherwise throws.
        if (look.holds || *done == passes) {
            // Counts afresh when the loop is reached again.
            const int finished = std::exchange(*done, 0);
            if (!look.holds) throw StepError(Text::Format("not so after {} passes: {}", finished, look.seen));
            pilot.jump = leave;
            return;
        }
        ++*done;
    };
}

Step Jump(int target) {
    return [target](Pilot& pilot) {
        // A negative target means that the script simply goes on with the next line.
        if (target >= 0) pilot.jump = target;
    };
}

}  // namespace

Step ParseLine(const Journey::Line& line) {
    switch (line.flow) {
        case Journey::Flow::Step: return ParseStep(line.words);
        case Journey::Flow::If: return If(line.words, line.jump);
        case Journey::Flow::Repeat: return Repeat(line.words, line.passes, line.jump);
        case Journey::Flow::Else:
        // Neither kind has a condition to read; both carry just the index of the line to go to.
        case Journey::Flow::End: return Jump(line.jump);
    }
    throw StepError("a line of no known kind");
}

Step ParseStep(Words words) {
    for (const auto& [name, parse] : steps) {
        // Accepting a name takes it off the front of the words. If "tap" stood before "tap at",
        // the line "tap at 0.5 0.5" would be read as a tap on an object called "at".
        if (!words.Accept(name)) continue;
        const Step step = parse(words);
        // A parser has to take every word it understands, since anything left over is refused
        // here.
        words.ExpectEnd();
        return step;
    }
    throw StepError("there is no such step");
}
