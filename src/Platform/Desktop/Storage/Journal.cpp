#include "Platform/Desktop/Storage/Journal.h"

#include <fmt/chrono.h>

#include <ctime>
#include <nlohmann/json.hpp>

#include "Platform/Desktop/Storage/FileDescriptor.h"
#include "Platform/Desktop/Storage/JsonText.h"
#include "Platform/FileNames.h"

namespace Boltrix3D {

void Journal::Append(nlohmann::json record) {
  if (!enabled_) return;
  record["time"] = fmt::format("{:%FT%T}Z", fmt::gmtime(std::time(nullptr)));
  const std::string line = PrintJson(record) + '\n';
  if (line.size() > kMaxBytes) return;

  const std::lock_guard lock(mutex_);
  // Like the save, the journal steps round a link, a FIFO or a folder in its place, and keeps recording.
  if (!MakeWayForFile(file_)) return;
  std::error_code error;
  std::uintmax_t size = std::filesystem::file_size(file_, error);
  if (error) size = 0;
  if (size + line.size() > kMaxBytes) {
    const std::filesystem::path old = file_.native() + ".old";
    if (!MakeWayForFile(old)) return;
    std::filesystem::rename(file_, old, error);
    if (error) return;
    size = 0;
  }
  // Should anything have taken the name meanwhile, a link is still not followed, and a FIFO is not waited on.
  const FileDescriptor journal(file_, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK);
  if (!journal.IsOpen() || !journal.IsRegularFile()) return;
  // Half a line would spoil the next one too.
  if (!journal.Write(line)) std::filesystem::resize_file(file_, size, error);
}

}  // namespace Boltrix3D
