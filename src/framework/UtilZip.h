#pragma once
// Zip archives of files and folders (libzip; deflate level 6, optional traditional PKWARE password) and
// their safe extraction. Every operation that takes a callback reports its outcome to it exactly once and
// returns the same outcome; failures write "[UtilZip.<operation>]: " + the error to the engine log.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <istream>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace tv {

class UtilZip {
 public:
  using Callback = std::function<void(bool)>;

  // An archive being written. Nothing reaches the disk until Finish; an unfinished archive is discarded.
  class ZipOutputStream {
   public:
    // Creates (or truncates) the archive file; IsOpen tells whether that worked.
    ZipOutputStream(const std::filesystem::path& archivePath, std::string password);
    ~ZipOutputStream();
    ZipOutputStream(const ZipOutputStream&) = delete;
    ZipOutputStream& operator=(const ZipOutputStream&) = delete;

    bool IsOpen() const { return archive_ != nullptr; }
    const std::string& OpenError() const { return openError_; }
    // Writes and closes the archive; false (with the reason in error) when that fails.
    bool Finish(std::string& error);

   private:
    friend class UtilZip;
    ::zip* archive_ = nullptr;
    std::string password_;
    std::string openError_;
    std::vector<std::unique_ptr<std::vector<uint8_t>>> buffers_;  // entry bytes, alive until Finish
  };

  // Files and folders (recursively) at the archive's top level, in order. No paths, an empty archive
  // path, a path that is neither a file nor a folder, or a failed addition report false.
  static bool Zip(std::span<const std::string> paths, const std::filesystem::path& archivePath,
                  std::string_view password = {}, const Callback& callback = {});
  // The folder entry "<innerPath>/<name>/", its files, then its subfolders. A file that fails is skipped;
  // a failing subfolder fails the folder. Links to folders are not followed.
  static bool ZipDirectory(const std::filesystem::path& folder, std::string_view innerPath,
                           ZipOutputStream& stream, const Callback& callback = {});
  // One entry "<innerPath>/<name>" holding the file's bytes.
  static bool ZipFile(const std::filesystem::path& file, std::string_view innerPath, ZipOutputStream& stream);

  // Extracts every entry under the output folder (created when missing), appending each written file to
  // `writtenFiles` when given. An entry whose target would leave the folder (an absolute name, ".." steps,
  // a link already on its way) is not written and fails the extraction; entries written before stay.
  // Only folders and regular files are ever created. A file entry's folder must exist.
  static bool UnzipFile(const std::filesystem::path& archivePath, const std::filesystem::path& outputFolder,
                        std::vector<std::string>* writtenFiles, std::string_view password = {},
                        const Callback& callback = {});
  static bool UnzipFile(std::istream& archive, const std::filesystem::path& outputFolder,
                        std::vector<std::string>* writtenFiles, std::string_view password = {},
                        const Callback& callback = {});
  static bool UnzipFile(std::span<const uint8_t> archive, const std::filesystem::path& outputFolder,
                        std::vector<std::string>* writtenFiles, std::string_view password = {},
                        const Callback& callback = {});

 private:
  static bool Extract(::zip* archive, const std::filesystem::path& outputFolder,
                      std::vector<std::string>* writtenFiles, std::string_view password);
};

}  // namespace tv
