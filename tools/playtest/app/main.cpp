/*
 * Turns the command line into one of three kinds of play: a script, the measurement of a room, or
 * random play for a span of game time. describe ties the options to the fields of a Request and
 * refuses mixes that do not fit together. run then hangs the screen's callbacks on the options,
 * builds a Runner from them and takes one branch. Failures are thrown up to main, which prints
 * them and sets the exit status.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "host/window/Memory.h"
#include "host/window/System.h"
#include "playtest/Prelude.h"
#include "playtest/Runner.h"
#include "playtest/app/Bench.h"
#include "playtest/app/Screen.h"
#include "playtest/play/Monkey.h"

namespace {

struct Request {
    playtest::Options options{.data = host::programFolder() / "content"};
    std::filesystem::path script;
    std::filesystem::path shots;
    std::filesystem::path from;
    bool window = false;
    bool still = false;

    std::string game = "rooms";
    std::string room;
    // Zero means no monkey: run tests for more than that, and the option refuses a zero typed by
    // hand.
    float monkeySeconds = 0;
    std::uint32_t seed = 1;
    bool bench = false;
    playtest::BenchView view;
};

// The command keeps references to the request's fields and writes to them when it parses, so the
// request must still be there then.
void describe(CLI::App& command, Request& request) {
    playtest::Options& options = request.options;
    auto* script = command.add_option("SCRIPT", request.script, "A walkthrough; - reads it from the input");
    command.add_option("--data", options.data, "Where the content is")->type_name("DIR");
    command.add_option("--save", options.save, "A save to use and keep")->type_name("FILE");
    command.add_option("--lang", options.language, "The system language")
        ->check(CLI::IsMember({"en", "ru", "kk"}));
    command.add_option("--shots", request.shots, "Where `shot` puts its pictures")->type_name("DIR");
    auto* window = command.add_flag("--window", request.window, "Watch it play, in real time");
    command.add_flag("--still", request.still, "Check that no frame passed over hides a change")
        ->excludes(window);

    auto* monkey =
        command.add_option("--monkey", request.monkeySeconds, "Play at random for so many game seconds");
    monkey->check(CLI::PositiveNumber)->excludes(script);
    command.add_option("--seed", request.seed, "Of the monkey's choices, and of where it takes over")
        ->needs(monkey);
    auto* game = command.add_option("--game", request.game, "For the monkey or the bench")->excludes(script);
    auto* room = command.add_option("--room", request.room, "For the monkey or the bench")->excludes(script);
    // With --from, run reads neither the game nor the room, so naming one is refused instead of
    // being ignored.
    command.add_option("--from", request.from, "A walkthrough, of which the monkey first plays a part")
        ->needs(monkey)
        ->excludes(game, room);
    // This rules out a script as well: the bench needs --room, and --room excludes SCRIPT.
    auto* bench = command.add_flag("--bench", request.bench, "Measure a room")->needs(room)->excludes(monkey);
    command.add_flag("--shadows", request.view.shadows, "Measure with real-time shadows")->needs(bench);
    auto* focus =
        command.add_option("--focus", request.view.focus, "For the bench: a spot to look at closely")
            ->needs(bench);
    command.add_flag("--back", request.view.back, "For the bench: step back from the close-up")->needs(focus);
}

void run(Request& request) {
    std::optional<playtest::Runner> runner;
    playtest::Screen screen(request.window);
    // The painter was made from the old world's data, so it goes before a new world starts;
    // painterFor makes the next one when asked.
    request.options.beforeStart = [&](engine::World&) { screen.forgetWorld(); };
    if (request.window)
        request.options.afterStep = [&](const playtest::Session& session) {
            // This callback is made before the runner is, so it has to ask whether there is one
            // yet.
            screen.show(session, runner ? runner->place() : "");
        };
    if (request.still)
        request.options.afterStep = [&](const playtest::Session& session) { screen.watchStill(session); };
    if (!request.shots.empty()) {
        request.options.shoot = [&](const playtest::Session& session, const std::string& name) {
            screen.shoot(session, request.shots / (name + ".png"));
        };
    }
    // The runner takes its options by value, so the callbacks must all be set before this line.
    playtest::Program& program = runner.emplace(request.options).program();

    if (!request.script.empty()) {
        runner->runFile(request.script == "-" ? "/dev/stdin" : request.script);
        // A script without a single step to play would otherwise pass as a success.
        if (!program.started()) playtest::fail("{}:1: the script plays nothing", request.script.string());
        if (request.window) std::cout << "Frames: " << screen.frames().summary() << '\n';
    } else if (request.bench) {
        program.chooseGame(request.game);
        bench(program, screen, request.room, request.view);
    } else if (request.monkeySeconds > 0) {
        std::string start;
        if (!request.from.empty()) {
            const playtest::Prelude prelude(request.from, request.seed);
            prelude.play(*runner);
            start = prelude.cut();
        } else {
            program.chooseGame(request.game);
            if (!request.room.empty()) program.enterRoom(request.room);
        }
        // After a prelude the monkey goes on in the state that the walkthrough left, since both
        // use this runner's program.
        playtest::Monkey monkey(program.player(), request.seed, start);
        monkey.play(request.monkeySeconds);
        // Reached only if the monkey met no failure, as play throws otherwise. With --shots the
        // picture becomes monkey.png in that directory.
        runner->run("shot monkey");
        std::cout << monkey.summary() << '\n';
    } else {
        playtest::fail("give a script, --monkey or --bench; --help tells more");
    }
}

}  // namespace

int main(int count, char** arguments) {
    host::keepMemoryCompact();
    Request request;
    CLI::App command("Plays the real game as a player would.", "playtest");
    describe(command, request);
    try {
        command.parse(count, arguments);
        run(request);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& mistake) {
        // --help arrives here as an exception too, for which exit prints the text and returns 0.
        // ParseError is itself a std::exception, so it has to be caught first.
        return command.exit(mistake) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
