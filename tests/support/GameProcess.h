#pragma once

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace testsupport {

// The game itself, started as its own process, for what only whole processes show: two copies
// on one save, a standard input that is closed or a folder. Its standard output and error are
// read as they come, so it never stalls on a full pipe; nothing here waits on a clock.
class GameProcess {
  public:
    enum class Input { Pipe, Closed, File, WriteOnly };

    GameProcess(const std::vector<std::string>& args, Input input = Input::Pipe,
                const std::string& inputFile = "") {
        int in[2] = {-1, -1}, out[2], err[2];
        if (input == Input::Pipe && ::pipe2(in, O_CLOEXEC) != 0) return;
        if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        switch (input) {
            case Input::Pipe:
                posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
                break;
            case Input::Closed:
                posix_spawn_file_actions_addclose(&actions, STDIN_FILENO);
                break;
            case Input::File:
                posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, inputFile.c_str(),
                                                 O_RDONLY, 0);
                break;
            case Input::WriteOnly:
                posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, inputFile.c_str(),
                                                 O_WRONLY, 0);
                break;
        }
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
        std::vector<std::string> all{PRANKHOUSE_GAME};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (::posix_spawn(&pid_, PRANKHOUSE_GAME, &actions, nullptr, argv.data(), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        if (in[0] >= 0) ::close(in[0]);
        ::close(out[1]);
        ::close(err[1]);
        in_ = in[1];
        out_ = out[0];
        err_ = err[0];
    }
    ~GameProcess() {
        CloseInput();
        if (pid_ > 0) Wait();
        if (out_ >= 0) ::close(out_);
        if (err_ >= 0) ::close(err_);
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool started() const { return pid_ > 0; }

    void Send(const std::string& text) {
        size_t done = 0;
        while (in_ >= 0 && done < text.size()) {
            ssize_t n = ::write(in_, text.data() + done, text.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
    }
    void CloseInput() {
        if (in_ >= 0) ::close(in_);
        in_ = -1;
    }
    // Reads until the standard output holds `text`; false if the game ended first.
    bool WaitForOutput(const std::string& text) {
        while (output_.find(text) == std::string::npos) {
            if (!Pump()) return output_.find(text) != std::string::npos;
        }
        return true;
    }
    // The exit code once the game has ended (128 + the signal when one ended it).
    int Wait() {
        CloseInput();
        while (Pump()) {
        }
        if (pid_ > 0) {
            int status = 0;
            while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
            }
            code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            pid_ = -1;
        }
        return code_;
    }
    const std::string& output() const { return output_; }
    const std::string& errors() const { return errors_; }

  private:
    // Takes in whatever either stream has; false once both have ended.
    bool Pump() {
        pollfd fds[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
        if (out_ < 0 && err_ < 0) return false;
        if (::poll(fds, 2, -1) < 0) return errno == EINTR;
        Take(fds[0], out_, output_);
        Take(fds[1], err_, errors_);
        return out_ >= 0 || err_ >= 0;
    }
    static void Take(const pollfd& p, int& fd, std::string& into) {
        if (fd < 0 || !(p.revents & (POLLIN | POLLHUP | POLLERR))) return;
        char buf[4096];
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n > 0) {
            into.append(buf, static_cast<size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            ::close(fd);
            fd = -1;
        }
    }

    pid_t pid_ = -1;
    int in_ = -1, out_ = -1, err_ = -1;
    int code_ = -1;
    std::string output_, errors_;
};

// A data folder and a cache folder of a test's own, the advertisements off in it, and the flags
// that run the game there headless on a script.
class GameFolders {
  public:
    explicit GameFolders(const std::string& name)
        : dir_(std::filesystem::temp_directory_path() /
               ("prankhouse-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(data());
        std::ofstream(data() / "ads") << "enabled=0\n";
    }
    ~GameFolders() { std::filesystem::remove_all(dir_); }
    GameFolders(const GameFolders&) = delete;
    GameFolders& operator=(const GameFolders&) = delete;

    std::filesystem::path data() const { return dir_ / "data"; }
    std::vector<std::string> Args(const std::string& script) const {
        return {"--headless",
                "--seed",
                "1",
                "--data-dir",
                data().string(),
                "--cache-dir",
                (dir_ / "cache").string(),
                "--script",
                script};
    }

  private:
    std::filesystem::path dir_;
};

}  // namespace testsupport
