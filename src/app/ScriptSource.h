#pragma once

#include <filesystem>
#include <memory>
#include <streambuf>
#include <string>

namespace app {

// The bytes of a script, read straight from its file descriptor: a read that fails (a folder, a
// closed or failing standard input, a file the kernel will not give) raises std::system_error
// with the reason, where a plain stream would end early and pass for the whole script.
class ScriptSource : public std::streambuf {
  public:
    // "-" is standard input. Null, with the reason in `error`, when there is nothing to read.
    static std::unique_ptr<ScriptSource> Open(const std::filesystem::path& script,
                                              std::string& error);
    ~ScriptSource() override;
    ScriptSource(const ScriptSource&) = delete;
    ScriptSource& operator=(const ScriptSource&) = delete;

  protected:
    int_type underflow() override;

  private:
    ScriptSource(int fd, bool owned) : fd_(fd), owned_(owned) {}

    int fd_;
    bool owned_;
    char buffer_[4096];
};

}  // namespace app
