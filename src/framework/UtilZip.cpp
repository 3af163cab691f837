/*
 * Packs files and folders into a zip archive through libzip and unpacks archives into a folder.
 * Zip opens a ZipOutputStream, sends each path through ZipDirectory or ZipFile, then calls Finish,
 * the step that writes the archive. The stream owns both the libzip handle and the bytes of the
 * added files, because libzip reads those bytes only while closing. The UnzipFile overloads differ
 * in how they open the archive and share Extract, which puts each non-empty entry name through
 * ResolveTarget before it creates a folder or calls ExtractFile.
 */
#include "framework/UtilZip.h"

#include <zip.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace tv {
namespace {

constexpr uint32_t kDeflateLevel = 6;
// The most bytes ExtractFile moves per read; its buffer of this size sits on the stack.
constexpr size_t kCopyPiece = 1024;

void LogFailure(std::string_view operation, const std::string& error) {
  engine::Log::Info("[UtilZip." + std::string(operation) + "]: " + error);
}

// Lets an exit report and return in one statement. The test is needed because calling an empty
// std::function throws.
bool Report(const UtilZip::Callback& callback, bool outcome) {
  if (callback) callback(outcome);
  return outcome;
}

// Serves a failed zip_open, which leaves only a code and no archive to ask. The text belongs to
// the zip_error_t, so it is copied before zip_error_fini releases it.
std::string ZipErrorText(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

// Joins with "/", the separator of zip entry names: "pack" and "a.txt" give "pack/a.txt", while an
// empty inner path gives "a.txt" at the top level.
std::string JoinInner(std::string_view innerPath, const std::string& name) {
  return innerPath.empty() ? name : std::string(innerPath) + "/" + name;
}

// The last component, also for a folder given with a trailing separator.
std::string NameOf(const fs::path& path) {
  fs::path normal = path.lexically_normal();
  // Normalising keeps a trailing separator: "data/maps/" has an empty filename, so its parent
  // "data/maps" is taken and the result is "maps".
  if (!normal.has_filename()) normal = normal.parent_path();
  return normal.filename().string();
}

// Whether target lies strictly inside root, compared component by component on normalised paths, so that
// "out2/x" is not inside "out".
bool IsInside(const fs::path& root, const fs::path& target) {
  const fs::path base = fs::absolute(root).lexically_normal();
  const fs::path full = fs::absolute(target).lexically_normal();
  auto b = base.begin();
  auto f = full.begin();
  // With base "/a/out", the target "/a/out/x" matches three components and leaves f at "x", so it
  // is inside. The targets "/a/out" and "/a/out/" leave f at the end or at an empty name, so the
  // root itself does not count as inside.
  for (; b != base.end(); ++b, ++f) {
    if (b->empty() && std::next(b) == base.end()) break;  // a trailing separator's empty name
    if (f == full.end() || *b != *f) return false;
  }
  return f != full.end() && !f->empty();
}

// The target of an archive entry name, or an error when it would leave the output folder.
bool ResolveTarget(const fs::path& root, std::string_view name, fs::path& target, std::string& error) {
  // The name must not be empty, since front() and back() are read here; Extract skips empty names
  // first. A second character ":" catches drive forms such as "C:x".
  if (name.front() == '/' || name.front() == '\\' || (name.size() > 1 && name[1] == ':')) {
    error = "entry '" + std::string(name) + "' has an absolute name";
    return false;
  }
  std::vector<std::string> parts;
  size_t start = 0;
  // A missing slash is clamped to the name's size, so the last part is still read and start then
  // passes the end. For "a/b" the parts are [0,1) and [2,3), and start becomes 4, which stops the
  // loop.
  while (start <= name.size()) {
    const size_t slash = std::min(name.find('/', start), name.size());
    const std::string_view part = name.substr(start, slash - start);
    start = slash + 1;
    if (part.empty() || part == ".") continue;
    // Steps up are resolved on the collected parts, not on the disk: "a/../b" becomes "b", while
    // "a/../../b" finds nothing left to remove at its second ".." and is refused.
    if (part == "..") {
      if (parts.empty()) {
        error = "entry '" + std::string(name) + "' leaves the output folder";
        return false;
      }
      parts.pop_back();
      continue;
    }
    parts.emplace_back(part);
  }
  target = root;
  // A folder entry naming the output folder itself ("./") has nothing to create.
  if (parts.empty() && name.back() == '/') return true;
  for (const std::string& part : parts) target /= part;
  // A name such as "a/.." without a final slash ends with no parts; it would make the output
  // folder itself a file target, so it is refused.
  if (parts.empty() || !IsInside(root, target)) {
    error = "entry '" + std::string(name) + "' leaves the output folder";
    return false;
  }
  // A link already in the folder would carry the write elsewhere.
  fs::path walk = root;
  // Checks each component below the root, including the last one; the root itself may be a link.
  // symlink_status looks at the link rather than what it points to, and a component that does not
  // exist yet passes.
  for (const std::string& part : parts) {
    walk /= part;
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(walk, ec))) {
      error = "entry '" + std::string(name) + "' would be written through a link";
      return false;
    }
  }
  return true;
}

// Copies one entry to target, which must already have gone through ResolveTarget. On failure it
// fills error and leaves the logging to Extract.
bool ExtractFile(zip_t* archive, zip_uint64_t index, const fs::path& target, std::string& error) {
  std::error_code ec;
  // Parent folders are not created here, so an archive must list a folder before its files unless
  // the folder is already on disk.
  if (!fs::is_directory(target.parent_path(), ec)) {
    error = "folder of '" + target.string() + "' does not exist";
    return false;
  }
  // libzip 1.7 leaks when asked to open an entry whose method it lacks; refuse such entries first.
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat_index(archive, index, 0, &stat) != 0) {
    error = zip_strerror(archive);
    return false;
  }
  // A stat field means something only when its bit in valid is set, so each method is tested
  // together with its bit.
  if (((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) &&
       !zip_encryption_method_supported(stat.encryption_method, 0)) ||
      ((stat.valid & ZIP_STAT_COMP_METHOD) && !zip_compression_method_supported(stat.comp_method, 0))) {
    error = "entry '" + target.filename().string() + "' uses an unsupported compression or encryption method";
    return false;
  }
  zip_file_t* entry = zip_fopen_index(archive, index, 0);
  if (entry == nullptr) {
    error = zip_strerror(archive);
    return false;
  }
  // An existing file at the target is emptied and overwritten.
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  // A failed open skips the loop instead of returning, so the entry handle is still closed below.
  bool ok = static_cast<bool>(out);
  if (!ok) error = "cannot create '" + target.string() + "'";
  char buffer[kCopyPiece];
  while (ok) {
    // Returns the number of bytes read, 0 at the end of the entry and a negative value on error.
    // An entry of 2500 bytes takes at least three reads, then one that returns 0.
    const zip_int64_t read = zip_fread(entry, buffer, sizeof(buffer));
    if (read < 0) {
      error = zip_file_strerror(entry);
      ok = false;
    } else if (read == 0) {
      break;
    } else if (!out.write(buffer, static_cast<std::streamsize>(read))) {
      error = "cannot write '" + target.string() + "'";
      ok = false;
    }
  }
  zip_fclose(entry);
  // Closing flushes what the stream still buffers, so a full disk may show only now. The check
  // after it needs ok to be true, which keeps an earlier error text from being replaced.
  out.close();
  if (ok && !out) {
    error = "cannot write '" + target.string() + "'";
    ok = false;
  }
  return ok;
}

}  // namespace

// Does not throw when the archive cannot be opened; the reason is kept in openError_, and callers
// must test IsOpen before adding entries.
UtilZip::ZipOutputStream::ZipOutputStream(const fs::path& archivePath, std::string password)
    : password_(std::move(password)) {
  int code = 0;
  archive_ = zip_open(archivePath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (archive_ == nullptr) openError_ = "cannot create '" + archivePath.string() + "': " + ZipErrorText(code);
}

// After Finish the handle is null and nothing is left to do. Otherwise the archive is dropped
// unwritten, before the members, and with them the buffers it points into, are destroyed.
UtilZip::ZipOutputStream::~ZipOutputStream() {
  if (archive_ != nullptr) zip_discard(archive_);
}

// Usable once: the handle is null afterwards whatever the outcome, so a second call fails with
// "the archive is closed".
bool UtilZip::ZipOutputStream::Finish(std::string& error) {
  if (archive_ == nullptr) {
    error = openError_.empty() ? "the archive is closed" : openError_;
    return false;
  }
  // A failed zip_close leaves the handle open, so it must be discarded, and its error text has to
  // be copied before that.
  if (zip_close(archive_) != 0) {
    error = zip_strerror(archive_);
    zip_discard(archive_);
    archive_ = nullptr;
    return false;
  }
  archive_ = nullptr;
  // The bytes can go only now, since zip_close was still reading them.
  buffers_.clear();
  return true;
}

bool UtilZip::Zip(std::span<const std::string> paths, const fs::path& archivePath, std::string_view password,
                  const Callback& callback) {
  if (paths.empty() || archivePath.empty()) return Report(callback, false);
  // Being a local, the stream discards the archive on each early return below.
  ZipOutputStream stream(archivePath, std::string(password));
  if (!stream.IsOpen()) {
    LogFailure("Zip", stream.OpenError());
    return Report(callback, false);
  }
  for (const std::string& path : paths) {
    std::error_code ec;
    // This test follows links, so a link to a folder given directly is archived as a folder,
    // unlike one met inside ZipDirectory.
    const bool isFolder = fs::is_directory(path, ec);
    const bool isFile = !isFolder && fs::is_regular_file(path, ec);
    if (!isFolder && !isFile) {
      LogFailure("Zip", "'" + path + "' is neither a file nor a folder");
      return Report(callback, false);
    }
    // No callback is passed on, and the callee has already logged the cause, so a failure here is
    // only reported.
    if (!(isFolder ? ZipDirectory(path, "", stream) : ZipFile(path, "", stream)))
      return Report(callback, false);
  }
  std::string error;
  if (!stream.Finish(error)) {
    LogFailure("Zip", error);
    return Report(callback, false);
  }
  return Report(callback, true);
}

// Recurses with the entry name as the new inner path: a folder "pack" holding "a.txt" and
// "sub/b.txt" adds "pack/", "pack/a.txt", "pack/sub/" and "pack/sub/b.txt". The try block also
// catches what the directory iterator throws.
bool UtilZip::ZipDirectory(const fs::path& folder, std::string_view innerPath, ZipOutputStream& stream,
                           const Callback& callback) {
  try {
    if (!stream.IsOpen()) throw std::runtime_error(stream.OpenError());
    const std::string inner = JoinInner(innerPath, NameOf(folder));
    if (zip_dir_add(stream.archive_, inner.c_str(), ZIP_FL_ENC_UTF_8) < 0)
      throw std::runtime_error(zip_strerror(stream.archive_));
    std::vector<fs::path> files;
    std::vector<fs::path> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      // The entry's own status keeps a linked folder out of the recursion, so a cycle of links
      // cannot loop. A link to a regular file passes the second test, which follows it, and is
      // stored with the file's content.
      const fs::file_status own = entry.symlink_status();
      if (fs::is_directory(own))
        folders.push_back(entry.path());
      else if (entry.is_regular_file())
        files.push_back(entry.path());
    }
    // Directory order is the file system's; names make archives reproducible.
    std::sort(files.begin(), files.end());
    std::sort(folders.begin(), folders.end());
    // The result is ignored on purpose: ZipFile has logged the failure, and one unreadable file
    // does not stop the folder.
    for (const fs::path& file : files) ZipFile(file, inner, stream);
    for (const fs::path& sub : folders)
      if (!ZipDirectory(sub, inner, stream)) return Report(callback, false);
    return Report(callback, true);
  } catch (const std::exception& error) {
    LogFailure("ZipDirectory", error.what());
    return Report(callback, false);
  }
}

bool UtilZip::ZipFile(const fs::path& file, std::string_view innerPath, ZipOutputStream& stream) {
  try {
    if (!stream.IsOpen()) throw std::runtime_error(stream.OpenError());
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open '" + file.string() + "'");
    // The whole file is held in memory. The unique_ptr keeps the vector in place while buffers_
    // grows, as libzip holds a raw pointer to its bytes.
    auto bytes = std::make_unique<std::vector<uint8_t>>(std::istreambuf_iterator<char>(in),
                                                        std::istreambuf_iterator<char>());
    if (in.bad()) throw std::runtime_error("cannot read '" + file.string() + "'");
    const std::string name = JoinInner(innerPath, NameOf(file));
    // The final 0 tells libzip not to free the bytes; they stay ours.
    zip_source_t* source = zip_source_buffer(stream.archive_, bytes->data(), bytes->size(), 0);
    if (source == nullptr) throw std::runtime_error(zip_strerror(stream.archive_));
    // With ZIP_FL_OVERWRITE a later file of the same entry name replaces the earlier one, as when
    // Zip gets "a/x.txt" and "b/x.txt".
    const zip_int64_t index =
        zip_file_add(stream.archive_, name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    // The archive takes over the source only on success, so a failed add must free it here.
    if (index < 0) {
      zip_source_free(source);
      throw std::runtime_error(zip_strerror(stream.archive_));
    }
    const auto entry = static_cast<zip_uint64_t>(index);
    if (zip_set_file_compression(stream.archive_, entry, ZIP_CM_DEFLATE, kDeflateLevel) != 0 ||
        (!stream.password_.empty() && zip_file_set_encryption(stream.archive_, entry, ZIP_EM_TRAD_PKWARE,
                                                              stream.password_.c_str()) != 0)) {
      throw std::runtime_error(zip_strerror(stream.archive_));
    }
    // From here the stream keeps the bytes alive until Finish has written them.
    stream.buffers_.push_back(std::move(bytes));
    return true;
  } catch (const std::exception& error) {
    LogFailure("ZipFile", error.what());
    return false;
  }
}

bool UtilZip::UnzipFile(const fs::path& archivePath, const fs::path& outputFolder,
                        std::vector<std::string>* writtenFiles, std::string_view password,
                        const Callback& callback) {
  if (archivePath.empty() || outputFolder.empty()) return Report(callback, false);
  int code = 0;
  zip_t* archive = zip_open(archivePath.c_str(), ZIP_RDONLY, &code);
  if (archive == nullptr) {
    LogFailure("UnzipFile", "cannot open '" + archivePath.string() + "': " + ZipErrorText(code));
    return Report(callback, false);
  }
  const bool outcome = Extract(archive, outputFolder, writtenFiles, password);
  zip_discard(archive);
  return Report(callback, outcome);
}

bool UtilZip::UnzipFile(std::istream& archive, const fs::path& outputFolder,
                        std::vector<std::string>* writtenFiles, std::string_view password,
                        const Callback& callback) {
  // The extra parentheses around the first iterator stop the line from being parsed as a function
  // declaration.
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(archive)),
                                   std::istreambuf_iterator<char>());
  if (archive.bad()) {
    LogFailure("UnzipFile", "cannot read the archive stream");
    return Report(callback, false);
  }
  // The span overload reports to the callback, so this one must not report again.
  return UnzipFile(std::span<const uint8_t>(bytes), outputFolder, writtenFiles, password, callback);
}

bool UtilZip::UnzipFile(std::span<const uint8_t> bytes, const fs::path& outputFolder,
                        std::vector<std::string>* writtenFiles, std::string_view password,
                        const Callback& callback) {
  if (outputFolder.empty()) return Report(callback, false);
  zip_error_t error;
  zip_error_init(&error);
  // The bytes are not copied; they must outlive the archive, which is discarded before this call
  // returns.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
  if (archive == nullptr) {
    LogFailure("UnzipFile", std::string("cannot open the archive: ") + zip_error_strerror(&error));
    zip_error_fini(&error);
    // A failed open leaves the source with the caller, so it is freed here.
    if (source) zip_source_free(source);
    return Report(callback, false);
  }
  zip_error_fini(&error);
  const bool outcome = Extract(archive, outputFolder, writtenFiles, password);
  zip_discard(archive);  // also frees the source
  return Report(callback, outcome);
}

// Handles entries in archive order and stops at the first failure. Exceptions end here, so the
// callers always reach their zip_discard.
bool UtilZip::Extract(zip_t* archive, const fs::path& outputFolder, std::vector<std::string>* writtenFiles,
                      std::string_view password) {
  try {
    std::error_code ec;
    fs::create_directories(outputFolder, ec);
    if (ec || !fs::is_directory(outputFolder))
      throw std::runtime_error("cannot create '" + outputFolder.string() + "'");
    const std::string secret(password);
    // Must come before the loop, because zip_fopen_index in ExtractFile takes no password and
    // falls back on this default.
    if (!secret.empty() && zip_set_default_password(archive, secret.c_str()) != 0)
      throw std::runtime_error(zip_strerror(archive));
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
      const auto index = static_cast<zip_uint64_t>(i);
      const char* rawName = zip_get_name(archive, index, ZIP_FL_ENC_GUESS);
      if (rawName == nullptr) throw std::runtime_error(zip_strerror(archive));
      const std::string_view name(rawName);
      if (name.empty()) continue;
      fs::path target;
      std::string error;
      if (!ResolveTarget(outputFolder, name, target, error)) throw std::runtime_error(error);
      // A trailing slash marks a folder entry; it is created with its missing parents and is not
      // added to writtenFiles.
      if (name.back() == '/') {
        fs::create_directories(target, ec);
        if (ec || !fs::is_directory(target))
          throw std::runtime_error("cannot create '" + target.string() + "'");
        continue;
      }
      if (!ExtractFile(archive, index, target, error)) throw std::runtime_error(error);
      if (writtenFiles) writtenFiles->push_back(target.string());
    }
    return true;
  } catch (const std::exception& error) {
    LogFailure("UnzipFile", error.what());
    return false;
  }
}

}  // namespace tv
