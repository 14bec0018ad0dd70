#include "Platform/Desktop/Storage/Journal.h"

#include <fmt/chrono.h>

#include <ctime>
#include <nlohmann/json.hpp>

#include "Platform/Desktop/Storage/FileDescriptor.h"
#include "Platform/Desktop/Storage/JsonText.h"

namespace Boltrix3D {

void Journal::Append(nlohmann::json record) {
  if (!enabled_) return;
  record["time"] = fmt::format("{:%FT%T}Z", fmt::gmtime(std::time(nullptr)));
  const std::string line = PrintJson(record) + '\n';
  if (line.size() > kMaxBytes) return;

  const std::lock_guard lock(mutex_);
  std::error_code error;
  std::uintmax_t size = std::filesystem::file_size(file_, error);
  if (error) size = 0;
  if (size + line.size() > kMaxBytes) {
    std::filesystem::rename(file_, file_.native() + ".old", error);
    if (error) return;
    size = 0;
  }
  // A link in its place is never followed, lest a record overwrite another file.
  const FileDescriptor journal(file_, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW);
  // Half a line would spoil the next one too.
  if (journal.IsOpen() && !journal.Write(line)) std::filesystem::resize_file(file_, size, error);
}

}  // namespace Boltrix3D
