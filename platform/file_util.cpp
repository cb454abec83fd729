#include "platform/file_util.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace fs = std::filesystem;

bool FileExists(const std::string& path) {
    std::error_code ec;
    // An empty path is false before the filesystem is asked, and a lookup error also counts as
    // absent.
    return !path.empty() && fs::exists(path, ec);
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    // Read with the system calls so that every failure is seen: a stream reads a folder, or a
    // file whose read fails part way, as a short file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string bytes;
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        // A read of 0 bytes is end of file.
        if (n == 0) break;
        if (n < 0) {
            // A signal that interrupts the read is not a failure, so the read is retried.
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        bytes.append(chunk, static_cast<size_t>(n));
    }
    ::close(fd);
    return bytes;
}

std::optional<std::string> ReadFileRange(const std::string& path, std::uint64_t offset,
                                         size_t length) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    // The buffer is sized to `length` and cut to what was read, so asking for 100 bytes at 10
    // bytes before the end yields those 10.
    std::string bytes(length, '\0');
    size_t done = 0;
    while (done < length) {
        const ssize_t n =
            ::pread(fd, bytes.data() + done, length - done, static_cast<off_t>(offset + done));
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    bytes.resize(done);
    return bytes;
}

std::optional<std::uint64_t> ReadableFileSize(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    // fstat runs on the opened descriptor, so the type and the size belong to the very file that
    // was opened; a folder opens, but fails S_ISREG.
    const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    if (!ok) return std::nullopt;
    return static_cast<std::uint64_t>(st.st_size);
}

std::optional<std::string> ReadListFile(const std::string& path, std::uint64_t most) {
    const auto size = ReadableFileSize(path);
    // The size is checked before anything is read, so an oversized or non-regular file is never
    // loaded.
    if (!size || *size > most) return std::nullopt;
    // A file grown since is read only as far as it was.
    return ReadFileRange(path, 0, static_cast<size_t>(*size));
}

namespace {

bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // write may take fewer bytes than asked, so the loop resumes from `done`.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

void SetError(std::string* error, const std::string& what) {
    // This must run straight after the failing call, before anything else can change errno.
    if (error) *error = what + ": " + std::strerror(errno);
}

std::string Lower(std::string s) {
    // The lambda takes unsigned char so that bytes above 127 never reach tolower as negative
    // values.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

bool HasControlChars(const std::string& name) {
    return std::any_of(name.begin(), name.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 32 || c == 127; });
}

}  // namespace

bool HasBadFileChars(const std::string& name) {
    return name.empty() || HasControlChars(name) ||
           name.find_first_of(kForbiddenFileChars) != std::string::npos;
}

bool IsPlainFileName(const std::string& name) {
    if (name.empty() || name == "." || name == ".." || HasControlChars(name)) return false;
    // Both separators and the colon are refused, whatever the platform.
    return name.find_first_of("/\\:") == std::string::npos;
}

namespace {

constexpr std::string_view kTempMark = ".tmp-";
constexpr size_t kTempLetters = 6;  // mkstemp's XXXXXX
constexpr std::string_view kDamagedMark = ".damaged";

bool IsUnfinishedWrite(const std::string& name, std::initializer_list<std::string_view> endings) {
    // The last ".tmp-" is taken; one at position 0 leaves no file name before it.
    const size_t at = name.rfind(kTempMark);
    if (at == std::string::npos || at == 0) return false;
    const std::string_view tail = std::string_view(name).substr(at + kTempMark.size());
    std::string file = Lower(name.substr(0, at));
    // The copy a damaged file is kept as ("<file>.damaged", "<file>.damaged2") is written in one
    // step too, and is the kind of file it was copied from.
    const size_t damaged = file.rfind(kDamagedMark);
    // For "save.dat.damaged2.tmp-a1B2c3", the file is "save.dat.damaged2", its suffix "2" is all
    // digits, and so "save.dat" is the name matched against `endings`.
    if (damaged != std::string::npos &&
        std::all_of(file.begin() + damaged + kDamagedMark.size(), file.end(),
                    [](char c) { return std::isdigit(c & 0xff); }))
        file.erase(damaged);
    // The tail must be exactly six letters or digits, and `endings` are matched against the
    // lowered name, so they must be lower case.
    return tail.size() == kTempLetters &&
           std::all_of(tail.begin(), tail.end(), [](char c) { return std::isalnum(c & 0xff); }) &&
           std::any_of(endings.begin(), endings.end(),
                       [&](std::string_view e) { return file.ends_with(e); });
}

}  // namespace

int RemoveUnfinishedWrites(const std::string& folder,
                           std::initializer_list<std::string_view> endings) {
    int removed = 0;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code typeEc;
        if (!it->is_regular_file(typeEc) ||
            !IsUnfinishedWrite(it->path().filename().string(), endings))
            continue;
        std::error_code removeEc;
        // A file that cannot be removed is neither counted nor reported.
        removed += fs::remove(it->path(), removeEc) ? 1 : 0;
    }
    return removed;
}

std::optional<std::string> WriteBeside(const std::string& path, const std::string& bytes,
                                       std::string* error) {
    // mkstemp replaces the X's in place, so it needs a writable, NUL-terminated buffer.
    std::string tmp = path + std::string(kTempMark) + std::string(kTempLetters, 'X');
    std::vector<char> name(tmp.begin(), tmp.end());
    name.push_back('\0');
    int fd = ::mkstemp(name.data());
    if (fd < 0) {
        SetError(error, "cannot create a file beside " + path);
        return std::nullopt;
    }
    ::fchmod(fd, 0644);
    // The data is flushed before the path is returned, so that a later rename never exposes bytes
    // that are not yet on disk.
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    if (!ok) SetError(error, "cannot write " + path);
    // close can report write errors late, so it decides the result too.
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        ::unlink(name.data());
        return std::nullopt;
    }
    return std::string(name.data());
}

bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error) {
    const std::optional<std::string> tmp = WriteBeside(path, bytes, error);
    if (!tmp) return false;
    // The temporary sits in the same folder, so rename replaces the target in one step.
    if (::rename(tmp->c_str(), path.c_str()) == 0) return true;
    SetError(error, "cannot replace " + path);
    ::unlink(tmp->c_str());
    return false;
}

std::optional<std::string> FindNoCase(const std::string& folder, const std::string& name) {
    std::error_code ec;
    // The exact name is tried first, which avoids a scan; asked for "Pic.BMP" when the folder
    // holds "pic.bmp", the scan finds "pic.bmp".
    if (fs::exists(fs::path(folder) / name, ec)) return name;
    const std::string want = Lower(name);
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        std::string candidate = entry.path().filename().string();
        if (Lower(candidate) == want) return candidate;
    }
    return std::nullopt;
}

std::vector<std::string> ListFiles(const std::string& folder, const std::string& ext) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        // extension() includes the dot, so `ext` must include it too.
        if (Lower(entry.path().extension().string()) == Lower(ext))
            names.push_back(entry.path().filename().string());
    }
    // Sorting makes the order independent of the directory's order.
    std::sort(names.begin(), names.end());
    return names;
}

std::string JoinPath(const std::string& folder, const std::string& rel) {
    std::string r = rel;
    std::replace(r.begin(), r.end(), '\\', '/');
    while (!r.empty() && r.front() == '/') r.erase(r.begin());
    if (folder.empty()) return r;
    if (folder.back() == '/') return folder + r;
    return folder + "/" + r;
}
