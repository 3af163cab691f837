/*
 * Packs and unpacks real archives in a temporary folder and checks the files on disk, the entry
 * names, the results returned and the outcomes the callback hears. Archives come either from the
 * code under test or from MakeArchive, which uses libzip alone and so can hold names that Zip
 * would not produce. The fixture builds a small source tree before each test and removes
 * everything afterwards.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "framework/Base64.h"
#include "framework/UtilZip.h"

namespace {

namespace fs = std::filesystem;
using tv::UtilZip;

// The temporary stream closes at the end of the statement, so the file is complete on return.
// Binary mode keeps the bytes as given.
void WriteFile(const fs::path& path, std::string_view text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A file that cannot be opened reads as empty text, so comparing with text that is not empty also
// proves that the file exists.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An archive with exactly the given entry names and contents, written with libzip directly so that
// hostile names can be made.
std::vector<uint8_t> MakeArchive(const fs::path& path,
                                 const std::vector<std::pair<std::string, std::string>>& entries) {
  int code = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  EXPECT_NE(archive, nullptr);
  for (const auto& [name, data] : entries) {
    // A name ending in "/" becomes a folder entry and its text is ignored. Names must not be
    // empty, since back() reads the last character.
    if (name.back() == '/') {
      zip_dir_add(archive, name.c_str(), 0);
      continue;
    }
    // The final 0 leaves the buffer with the caller. libzip reads it only in zip_close, so the
    // entries must stay alive and unchanged until then.
    zip_source_t* source = zip_source_buffer(archive, data.data(), data.size(), 0);
    EXPECT_GE(zip_file_add(archive, name.c_str(), source, 0), 0) << name;
  }
  EXPECT_EQ(zip_close(archive), 0);
  // This must follow zip_close, which is what writes the archive to disk.
  const std::string bytes = ReadFile(path);
  return {bytes.begin(), bytes.end()};
}

std::vector<std::string> EntryNames(const fs::path& archivePath) {
  int code = 0;
  zip_t* archive = zip_open(archivePath.c_str(), ZIP_RDONLY, &code);
  std::vector<std::string> names;
  // An archive that does not open gives an empty list, so the caller's comparison fails instead of
  // a null handle being used.
  if (archive == nullptr) return names;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i)
    names.push_back(zip_get_name(archive, i, 0));
  zip_discard(archive);
  return names;
}

class UtilZipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, so tests do not share a folder. Clearing it first
    // removes what an interrupted run may have left behind.
    root_ = fs::temp_directory_path() /
            ("tv_utilzip_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "src" / "dir");
    WriteFile(root_ / "src" / "f.txt", "top file");
    WriteFile(root_ / "src" / "dir" / "g.txt", "inner 文件");
  }
  void TearDown() override { fs::remove_all(root_); }

  // Records every outcome the callback hears.
  UtilZip::Callback Recorder() {
    return [this](bool outcome) { heard_.push_back(outcome); };
  }

  fs::path root_;
  // Holds one element for each callback call, so comparing the whole list also catches an
  // operation that reports twice or not at all.
  std::vector<bool> heard_;
  engine::LogCapture log_;
};

TEST_F(UtilZipTest, ZipHoldsTheFileTheFolderAndItsFile) {
  const fs::path archive = root_ / "a.zip";
  const std::vector<std::string> paths{(root_ / "src" / "f.txt").string(), (root_ / "src" / "dir").string()};
  EXPECT_TRUE(UtilZip::Zip(paths, archive, "", Recorder()));
  EXPECT_EQ(heard_, std::vector<bool>{true});
  // A file is stored under its bare name. A folder becomes "dir/", followed by its content with
  // that prefix; none of the path above it is kept.
  EXPECT_EQ(EntryNames(archive), (std::vector<std::string>{"f.txt", "dir/", "dir/g.txt"}));

  std::vector<std::string> written;
  EXPECT_TRUE(UtilZip::UnzipFile(archive, root_ / "out", &written, "", Recorder()));
  EXPECT_EQ(heard_, (std::vector<bool>{true, true}));
  EXPECT_EQ(ReadFile(root_ / "out" / "f.txt"), "top file");
  EXPECT_EQ(ReadFile(root_ / "out" / "dir" / "g.txt"), "inner 文件");
  // The list holds full output paths of files only; the folder entry "dir/" is not in it.
  EXPECT_EQ(written, (std::vector<std::string>{(root_ / "out" / "f.txt").string(),
                                               (root_ / "out" / "dir" / "g.txt").string()}));
}

TEST_F(UtilZipTest, PasswordArchivesRoundTrip) {
  const fs::path archive = root_ / "p.zip";
  const std::vector<std::string> paths{(root_ / "src" / "dir").string()};
  ASSERT_TRUE(UtilZip::Zip(paths, archive, "s3cret"));
  int code = 0;
  zip_t* raw = zip_open(archive.c_str(), ZIP_RDONLY, &code);
  ASSERT_NE(raw, nullptr);
  zip_stat_t stat;
  ASSERT_EQ(zip_stat(raw, "dir/g.txt", 0, &stat), 0);
  // The archive is opened with libzip itself to see that the entry is really encrypted, with the
  // traditional PKWARE method, and is still compressed.
  EXPECT_EQ(stat.encryption_method, ZIP_EM_TRAD_PKWARE);
  EXPECT_EQ(stat.comp_method, ZIP_CM_DEFLATE);
  zip_discard(raw);

  // Each attempt has its own output folder, so the file read at the end can only come from the run
  // with the right password.
  EXPECT_FALSE(UtilZip::UnzipFile(archive, root_ / "nopass", nullptr));
  EXPECT_FALSE(UtilZip::UnzipFile(archive, root_ / "wrong", nullptr, "guess"));
  EXPECT_TRUE(UtilZip::UnzipFile(archive, root_ / "right", nullptr, "s3cret"));
  EXPECT_EQ(ReadFile(root_ / "right" / "dir" / "g.txt"), "inner 文件");
  for (const std::string& line : log_.Texts(engine::LogLevel::Info))
    EXPECT_EQ(line.find("s3cret"), std::string::npos);
}

TEST_F(UtilZipTest, EntriesLeavingTheOutputFolderWriteNothingOutside) {
  // One name for each way out: a step up, an absolute path, a step up hidden behind a folder, and
  // a sibling folder. "out2" begins with "out", so comparing the paths as plain text prefixes
  // would wrongly accept it.
  const std::vector<std::string> hostile[] = {
      {"../x.txt"}, {"/tmp/tv_utilzip_abs.txt"}, {"a/../../x.txt"}, {"../out2/x.txt"}};
  fs::create_directories(root_ / "out2");
  for (const auto& names : hostile) {
    std::vector<std::pair<std::string, std::string>> entries{{"ok.txt", "fine"}};
    for (const std::string& name : names) entries.push_back({name, "evil"});
    const std::vector<uint8_t> bytes = MakeArchive(root_ / "h.zip", entries);
    // Earlier rows have already reported, and the check below expects this row's single outcome
    // alone.
    heard_.clear();
    EXPECT_FALSE(UtilZip::UnzipFile(std::span<const uint8_t>(bytes), root_ / "out", nullptr, "", Recorder()))
        << names[0];
    EXPECT_EQ(heard_, std::vector<bool>{false});
    EXPECT_EQ(ReadFile(root_ / "out" / "ok.txt"), "fine");  // written before the bad entry; it stays
  }
  EXPECT_FALSE(fs::exists(root_ / "x.txt"));
  EXPECT_FALSE(fs::exists(root_ / "out2" / "x.txt"));
  EXPECT_FALSE(fs::exists("/tmp/tv_utilzip_abs.txt"));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Info,
                            "[UtilZip.UnzipFile]: entry '../x.txt' leaves the output folder"));
}

TEST_F(UtilZipTest, ExistingLinksAreNotWrittenThrough) {
  fs::create_directories(root_ / "out");
  fs::create_directories(root_ / "elsewhere");
  // The entry's name has no step up and looks harmless as text, but the link on disk would carry
  // the write into "elsewhere".
  fs::create_directory_symlink(root_ / "elsewhere", root_ / "out" / "link");
  const std::vector<uint8_t> bytes = MakeArchive(root_ / "l.zip", {{"link/x.txt", "evil"}});
  EXPECT_FALSE(UtilZip::UnzipFile(std::span<const uint8_t>(bytes), root_ / "out", nullptr));
  EXPECT_FALSE(fs::exists(root_ / "elsewhere" / "x.txt"));
}

TEST_F(UtilZipTest, StreamsAndBadArchives) {
  // "d/" stands before its file, so the folder exists when the file is written. "./" names the
  // output folder itself and must not count as an error.
  MakeArchive(root_ / "s.zip", {{"d/", ""}, {"d/a.txt", "A"}, {"./", ""}});
  std::ifstream stream(root_ / "s.zip", std::ios::binary);
  EXPECT_TRUE(UtilZip::UnzipFile(stream, root_ / "fromstream", nullptr));
  EXPECT_EQ(ReadFile(root_ / "fromstream" / "d" / "a.txt"), "A");

  // The first four bytes are the signature of a zip entry, but the directory that must end an
  // archive is absent, so it cannot be opened.
  const std::vector<uint8_t> garbage{'P', 'K', 3, 4, 0, 0, 1, 2};
  EXPECT_FALSE(UtilZip::UnzipFile(std::span<const uint8_t>(garbage), root_ / "g", nullptr, "", Recorder()));
  EXPECT_FALSE(UtilZip::UnzipFile(root_ / "missing.zip", root_ / "m", nullptr, "", Recorder()));
  EXPECT_FALSE(UtilZip::UnzipFile(root_ / "s.zip", "", nullptr, "", Recorder()));
  // A file entry whose folder is neither in the archive nor on disk.
  const std::vector<uint8_t> noFolder = MakeArchive(root_ / "n.zip", {{"nofolder/a.txt", "A"}});
  EXPECT_FALSE(UtilZip::UnzipFile(std::span<const uint8_t>(noFolder), root_ / "n", nullptr, "", Recorder()));
  // Garbage bytes, a missing archive, an empty output path and a missing folder: four failures,
  // each reported once.
  EXPECT_EQ(heard_, (std::vector<bool>{false, false, false, false}));
}

TEST_F(UtilZipTest, EntriesWithUnknownMethodsFailCleanly) {
  // "ok.txt" claims strong encryption and compression method 0xFFFF (found by the fuzz target: opening such
  // an entry made libzip leak).
  const auto bytes = tv::Base64::Decode(
      "UEsDBBQAAAAAAJNOml2SVKm+"
      "BAAAAAQAAAAGAAAAb2sudHh0ZmluZVBLAwQUAAAAAACTTppdUjH7jQQAAAAEAAAACAAAAC4uL3gudHh0"
      "ZXZpbFBLAQIUA4D////////"
      "tml2SVKm+BAAAAAQAIwAGAAAAAAAAAAAAAACAAQAAAABvay50eHRQSwECFAMUAAAAAACTTppdUjH7jQQA"
      "AAAEAAAACAAAAAAAAAAAAAAAgAEoAAAALi4veC50eHRQSwUGAAAAAAIAAgBqAAAAUgAAAAAA");
  // Ends the test here if the text does not decode, because the optional is dereferenced below.
  ASSERT_TRUE(bytes);
  EXPECT_FALSE(UtilZip::UnzipFile(std::span<const uint8_t>(*bytes), root_ / "u", nullptr, "pw"));
  EXPECT_FALSE(fs::exists(root_ / "u" / "ok.txt"));
}

TEST_F(UtilZipTest, ZipRefusesWhatItCannotAdd) {
  EXPECT_FALSE(UtilZip::Zip({}, root_ / "e.zip", "", Recorder()));
  // The file that exists stands before the missing one, so a good first path does not save the
  // run.
  const std::vector<std::string> missing{(root_ / "src" / "f.txt").string(), (root_ / "nothing").string()};
  EXPECT_FALSE(UtilZip::Zip(missing, root_ / "m.zip", "", Recorder()));
  EXPECT_FALSE(fs::exists(root_ / "m.zip"));  // a failed run leaves no half archive
  const std::vector<std::string> one{(root_ / "src" / "f.txt").string()};
  EXPECT_FALSE(UtilZip::Zip(one, "", "", Recorder()));
  EXPECT_EQ(heard_, (std::vector<bool>{false, false, false}));
}

}  // namespace
