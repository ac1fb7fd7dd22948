/*
 * Parses the command line, then runs one loop that ticks the server, polls the game socket and
 * saves the state until a stop signal comes. HTTP requests arrive on other threads, and a mutex
 * keeps them apart from the loop's work. Exceptions that reach main become a log line and a
 * failing exit code.
 */
#include <csignal>

#include "base/Package.h"
#include "devserver/Features.h"
#include "devserver/shell/Arguments.h"
#include "devserver/shell/GameListener.h"
#include "devserver/shell/HttpListener.h"
#include "devserver/shell/StateFile.h"
#include "tables/Tables.h"

namespace devserver {
namespace {

constexpr timespec kPause{.tv_nsec = 5'000'000};
// With pauses of up to 5 ms, 100 passes make a save about every half second, plus the time the
// passes themselves take.
constexpr int kPassesPerSave = 100;

Time systemTime() {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

/// Call it before any thread starts: the signals then wait for the main loop, which saves before it ends.
sigset_t blockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

UpdateEndpoint::Files readUpdate(const std::filesystem::path& folder) {
    const base::SearchPath source({folder});
    UpdateEndpoint::Files files;
    for (const char* root : {"assets", "config"}) {
        for (const std::string& path : source.list(root)) files[path] = source.read(path).value();
    }
    // As an invalid_argument, this makes main print the usage after the message.
    if (files.empty()) throw std::invalid_argument(folder.string() + " has no files below assets/ or config/");
    return files;
}

void setUpUpdates(UpdateEndpoint& updates, const Arguments& arguments) {
    if (!arguments.updateFolder.empty()) updates.offerUpdate(readUpdate(arguments.updateFolder));
    if (arguments.corruptUpdate) updates.corruptUpdate();
    if (!arguments.outdatedAddress.empty()) updates.setOutdated(arguments.outdatedAddress);
}

void serve(const Arguments& arguments, const base::Log& log) {
    // Threads inherit the signal mask of their creator, so this must precede the HTTP listener. A
    // stop signal reaching a thread that does not block it would end the process before the last
    // save.
    const sigset_t stopSignals = blockStopSignals();
    const tables::Tables tables(base::package::config(), log);
    Server server(tables, log, systemTime, arguments.options);
    setUpUpdates(server.features().updates, arguments);
    // Loaded before either listener opens, so no request meets a database that is still without
    // its accounts.
    StateFile state(arguments.stateFile, server.context().database, log);

    std::mutex mutex;
    GameListener game(server, arguments.options.gamePort);
    // Declared last and so destroyed first: its destructor stops the HTTP side while the mutex and
    // the server still exist.
    const HttpListener http(server, mutex, arguments.options.httpPort);
    log.info("zarno-devserver: http://{}:{}/, game socket on port {}", Options::kHost, http.port(), game.port());

    bool stopping = false;
    for (unsigned pass = 1; !stopping; ++pass) {
        // Serves as the loop's pause too: it returns the signal's number, or -1 when 5 ms pass
        // without one. After a signal the pass still runs to its end, so the state is saved
        // whatever the pass number.
        stopping = sigtimedwait(&stopSignals, nullptr, &kPause) > 0;
        // Taken after the wait, which leaves the pause free for HTTP requests.
        const std::scoped_lock lock(mutex);
        server.tick();
        game.poll();
        if (stopping || pass % kPassesPerSave == 0) state.save();
    }
}

} // namespace
} // namespace devserver

int main(int argc, char** argv) {
    using devserver::Arguments;
    const base::Log log;
    try {
        const auto arguments = Arguments::parse(std::vector<std::string>(argv + 1, argv + argc));
        arguments.help ? log.info("{}", Arguments::kUsage) : devserver::serve(arguments, log);
        // Reached after --help as well, which starts no server.
        return EXIT_SUCCESS;
    } catch (const std::invalid_argument& mistake) {
        // This handler must come before the one for std::exception, a base class that would
        // otherwise catch these too and leave out the usage.
        log.error("zarno-devserver: {}\n{}", mistake.what(), Arguments::kUsage);
    } catch (const std::exception& failure) {
        log.error("zarno-devserver: {}", failure.what());
    }
    return EXIT_FAILURE;
}
