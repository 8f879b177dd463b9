#include "app/Backend.h"

namespace app {

std::unique_ptr<Backend> CreateWindowBackend() { return nullptr; }

}  // namespace app
