/*
 * Keeps each save as text in memory and writes it out in the save phase. Save puts a snapshot into
 * the SaveQueue; Flush writes it through ReplaceFile, and a failed one stays queued for another
 * try. Load looks in the queue before the disk, so it sees the newest data. A file that cannot be
 * read is renamed, and its name stays in _damaged until that succeeds.
 */
#include "engine/storage/SaveFiles.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "engine/core/App.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/storage/CheckedJson.h"

namespace engine::saves {
namespace {

namespace fs = std::filesystem;

constexpr double kRetrySeconds = 2;

/// A file or folder that is open for as long as this object lives. Every failure throws.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : _fd(Checked(::open(path.c_str(), flags | O_CLOEXEC, 0644))) {}
    // A copy would close the same descriptor twice.
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() { ::close(_fd); }

    void Write(std::string_view bytes) const {
        // One call may take part of the bytes: after 4096 of 10000, the loop goes on with the
        // other 5904. A call interrupted by a signal (EINTR) is repeated; another error throws.
        while (!bytes.empty()) {
            const ssize_t written = ::write(_fd, bytes.data(), bytes.size());
            if (written >= 0 || errno != EINTR) bytes.remove_prefix(Checked(written));
        }
    }
    void Sync() const { Checked(::fsync(_fd)); }

private:
    template <class Result>
    static Result Checked(Result result) {
        if (result < 0) throw std::system_error(errno, std::generic_category());
        return result;
    }

    int _fd;
};

fs::path PathOf(const std::string& name) {
    return fs::path(App().dataFolder) / name;
}

// The old file stays whole until the rename swaps in the new one in a single step. The data is
// synced first, so that after a crash the name does not point at unwritten contents; syncing the
// folder makes the rename itself last.
void ReplaceFile(const fs::path& path, std::string_view bytes) {
    const fs::path temporary = path.string() + ".tmp";
    fs::create_directories(path.parent_path());
    {
        const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        file.Write(bytes);
        file.Sync();
    }
    fs::rename(temporary, path);
    Descriptor(path.parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

/// The snapshots that are not on disk yet.
class SaveQueue : public Referable {
public:
    SaveQueue() { OnPhase(Phase::Save).Connect(*this, &SaveQueue::Flush); }

    const std::string* Find(const std::string& name) const {
        const auto found = _pending.find(name);
        return found == _pending.end() ? nullptr : &found->second.text;
    }
    // Replaces the text alone: a file that is failing keeps its retry time and is not reported
    // again.
    void Put(const std::string& name, std::string text) { _pending[name].text = std::move(text); }

    /// When the rename fails, no write of that file goes ahead until it has succeeded.
    void SetAside(const std::string& name) {
        // Entered first, so that a failed move leaves the name here for TryToWrite to try again.
        _damaged.insert(name);
        try {
            MoveDamagedFile(name);
        } catch (const std::exception& error) {
            ReportProblem(fmt::format("cannot set {} aside: {}", name, error.what()));
        }
    }

private:
    struct Snapshot {
        std::string text;
        bool failing = false;
        double retryAt = 0;  ///< In real time.
    };

    void Flush() {
        // A second call within a frame means a pause or the end of the run, and there may be no later chance.
        const bool urgent = std::exchange(_flushedFrame, Time::Frame()) == Time::Frame();
        for (auto entry = _pending.begin(); entry != _pending.end();) {
            // An urgent flush ignores the wait after a failure.
            const bool due = urgent || Time::Now(Clock::Real) >= entry->second.retryAt;
            entry = due && TryToWrite(entry->first, entry->second) ? _pending.erase(entry) : std::next(entry);
        }
    }

    bool TryToWrite(const std::string& name, Snapshot& snapshot) {
        try {
            // If this throws, ReplaceFile is not reached and the damaged file is not overwritten.
            if (_damaged.contains(name)) MoveDamagedFile(name);
            ReplaceFile(PathOf(name), snapshot.text);
            return true;
        } catch (const std::exception& error) {
            // Reports the first failure in a row; success erases the snapshot, so a later failure
            // is reported anew.
            if (!snapshot.failing) ReportProblem(fmt::format("cannot save {}: {}", name, error.what()));
            snapshot.failing = true;
            snapshot.retryAt = Time::Now(Clock::Real) + kRetrySeconds;
            return false;
        }
    }

    void MoveDamagedFile(const std::string& name) {
        fs::path refuge = PathOf(name + ".damaged");
        // Looks for a free name, so earlier copies are kept: "x.json.damaged", then
        // "x.json.damaged.2", then "x.json.damaged.3".
        for (int number = 2; fs::exists(refuge); ++number) refuge = PathOf(fmt::format("{}.damaged.{}", name, number));
        if (fs::exists(PathOf(name))) fs::rename(PathOf(name), refuge);
        _damaged.erase(name);
    }

    std::map<std::string, Snapshot> _pending;
    std::set<std::string> _damaged;
    int64_t _flushedFrame = -1;
};

}  // namespace

LoadResult Load(const std::string& name, const std::function<void(const nlohmann::json&)>& read) {
    SaveQueue& queue = RunLocal<SaveQueue>();
    if (const std::string* pending = queue.Find(name)) {
        // This is outside the try block, so an exception from read goes to the caller; below, it
        // marks the file as damaged.
        read(nlohmann::json::parse(*pending));
        return {};
    }
    try {
        if (!fs::exists(PathOf(name))) return {Status::Missing, {}};
        std::ifstream file(PathOf(name), std::ios::binary);
        if (!file) throw std::runtime_error("it cannot be opened");
        const nlohmann::json record = ParseJson(std::string(std::istreambuf_iterator<char>(file), {}));
        if (!record.is_object()) throw std::runtime_error("it holds no record");
        read(record);
        return {};
    } catch (const std::exception& error) {
        ReportProblem(fmt::format("{} is damaged and is set aside: {}", name, error.what()));
        queue.SetAside(name);
        return {Status::Damaged, error.what()};
    }
}

void Save(const std::string& name, const nlohmann::json& record) {
    // Bytes that are not valid UTF-8 are replaced, where dump would otherwise throw. Saving the
    // same name again before the flush replaces the snapshot, so just the last one is written.
    RunLocal<SaveQueue>().Put(name, record.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

}  // namespace engine::saves
