#include "platform/storage/pref_database.h"

#include <limits>

#include <sqlite3.h>

#include "platform/core/text.h"
#include "platform/storage/temporary_folder.h"

namespace fs = std::filesystem;

namespace {

/// Each column of the table as its name, its place in the primary key and whether it may not be null.
constexpr std::string_view expectedShape = "key:1:1 value:0:0 ";

int Check(int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    // The SQL here is fixed, so a general error means that the file lacks the table.
    if (result == SQLITE_ERROR) throw DamagedDatabaseError("the file holds no preferences");
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) throw DamagedDatabaseError(sqlite3_errstr(result));
    throw std::runtime_error(sqlite3_errstr(result));
}

class Statement {
public:
    Statement(sqlite3* connection, const char* sql) {
        Check(sqlite3_prepare_v2(connection, sql, -1, &handle, nullptr));
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(handle); }

    Statement& Bind(int number) { return Bound(sqlite3_bind_int(handle, nextParameter, number)); }
    Statement& Bind(float number) { return Bound(sqlite3_bind_double(handle, nextParameter, number)); }
    /// Borrows the text.
    Statement& Bind(const std::string& text) {
        return Bound(sqlite3_bind_text64(handle, nextParameter, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    /// True when there is a row to read.
    bool Step() { return Check(sqlite3_step(handle)) == SQLITE_ROW; }

    std::string GetText(int column) {
        const unsigned char* text = sqlite3_column_text(handle, column);
        return {text, text + sqlite3_column_bytes(handle, column)};
    }

    PrefValue GetValue(int column) {
        switch (sqlite3_column_type(handle, column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(handle, column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(handle, column));
            case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // SQLite stores NaN as null.
            default: return GetText(column);
        }
    }

private:
    Statement& Bound(int result) {
        Check(result);
        ++nextParameter;
        return *this;
    }

    sqlite3_stmt* handle = nullptr;
    int nextParameter = 1;
};

/// Percent-escapes what a URI's path may not hold as it is.
std::string EscapeForUri(const std::string& path) {
    std::string escaped;
    for (const char character : path) {
        if (character == '%' || character == '?' || character == '#') {
            escaped += Text::Format("%{:02X}", static_cast<unsigned char>(character));
        } else {
            escaped += character;
        }
    }
    return escaped;
}

void CopyAsWritable(const fs::path& from, const fs::path& to) {
    fs::copy_file(from, to);
    fs::permissions(to, fs::perms::owner_write, fs::perm_options::add);
}

}  // namespace

PrefDatabase::PrefDatabase(const fs::path& file, int flags, Closing closing)
    : PrefDatabase(fs::absolute(file).string(), flags, closing) {}

PrefDatabase::PrefDatabase(const std::string& name, int flags, Closing closing) : connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
    connection.reset(opened);
    Check(result);
    // Otherwise the last connection to close applies the log to the file and deletes it, even one that only read, and
    // takes with it what a damaged log still holds.
    if (closing == Closing::LeaveTheLog) LeaveTheLogOnClose();
    // With one user the log needs no shared-memory file, which a full disk would have no room for.
    Execute("PRAGMA locking_mode = EXCLUSIVE");
}

PrefDatabase PrefDatabase::Open(const fs::path& file) {
    PrefDatabase database(file, SQLITE_OPEN_READWRITE);
    // A commit does not wait for the disk. A power cut can cost the last moments of play, but cannot damage the file.
    database.Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    database.generation = database.ReadGeneration();
    return database;
}

SavedPrefs PrefDatabase::Read(const fs::path& file) {
    if (!fs::is_regular_file(file)) throw std::runtime_error("it is not a file");
    const fs::path log = GetLogPath(file);
    std::error_code error;
    const fs::file_type logType = fs::symlink_status(log, error).type();
    if (logType == fs::file_type::not_found) {
        // Without a log nothing is left to apply, and an immutable file is read without locks or files beside it.
        const std::string uri = Text::Format("file:{}?immutable=1", EscapeForUri(fs::absolute(file).string()));
        return PrefDatabase(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI).ReadContents();
    }
    if (logType != fs::file_type::regular) throw std::runtime_error("its log is not a file");
    try {
        return PrefDatabase(file, SQLITE_OPEN_READWRITE, Closing::LeaveTheLog).ReadContents();
    } catch (const DamagedDatabaseError&) {
        throw;
    } catch (const std::runtime_error&) {
        // Even to read a file with a log, SQLite must be able to write beside it.
        const TemporaryFolder folder;
        const fs::path copy = folder.GetPath() / file.filename();
        CopyAsWritable(file, copy);
        CopyAsWritable(log, GetLogPath(copy));
        return PrefDatabase(copy, SQLITE_OPEN_READWRITE).ReadContents();
    }
}

void PrefDatabase::WriteWhole(const fs::path& file, const SavedPrefs& contents) {
    const fs::path draft = fs::path(file) += ".new";
    fs::remove(draft);
    try {
        PrefDatabase database(draft, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        database.Execute("PRAGMA journal_mode = OFF; BEGIN; CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value)");
        for (const auto& [key, value] : contents.values) database.Put(key, value);
        database.SetGeneration(contents.generation);
        database.Execute("COMMIT");
    } catch (const std::runtime_error&) {
        // What a full disk left of the draft is of no use to anyone.
        std::error_code leftAsItIs;
        fs::remove(draft, leftAsItIs);
        throw;
    }
    fs::remove(GetLogPath(file));
    fs::rename(draft, file);
}

void PrefDatabase::WriteChanges(const PrefCache& cache) {
    if (cache.unsavedKeys.empty()) return;
    Execute("BEGIN IMMEDIATE");
    for (const std::string& key : cache.unsavedKeys) {
        if (const auto found = cache.values.find(key); found != cache.values.end()) {
            Put(key, found->second);
        } else {
            Statement(connection.get(), "DELETE FROM prefs WHERE key = ?").Bind(key).Step();
        }
    }
    // Wraps around only after billions of saves, and then reads as an older state once, which costs a restore.
    const int next = generation == std::numeric_limits<int>::max() ? 0 : generation + 1;
    SetGeneration(next);
    Execute("COMMIT");
    generation = next;
}

void PrefDatabase::LeaveTheLogOnClose() {
    Check(sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
}

void PrefDatabase::Execute(const char* sql) { Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr)); }

void PrefDatabase::Put(const std::string& key, const PrefValue& value) {
    Statement statement(connection.get(), "INSERT INTO prefs VALUES (?1, ?2) ON CONFLICT DO UPDATE SET value = ?2");
    std::visit([&](const auto& held) { statement.Bind(key).Bind(held).Step(); }, value);
}

// The header's user version is free for the application, and is written in the same transaction as the rows.
void PrefDatabase::SetGeneration(int number) { Execute(Text::Format("PRAGMA user_version = {}", number).c_str()); }

int PrefDatabase::ReadGeneration() {
    Statement version(connection.get(), "PRAGMA user_version");
    version.Step();
    return std::get<int>(version.GetValue(0));
}

SavedPrefs PrefDatabase::ReadContents() {
    Statement check(connection.get(), "PRAGMA integrity_check(1)");
    if (!check.Step() || check.GetText(0) != "ok") throw DamagedDatabaseError("the file fails its integrity check");
    CheckShape();

    SavedPrefs contents{.generation = ReadGeneration()};
    Statement rows(connection.get(), "SELECT key, value FROM prefs");
    while (rows.Step()) contents.values.emplace(rows.GetText(0), rows.GetValue(1));
    return contents;
}

// Without its primary key, every save would add a row rather than replace one, and reading keeps the first.
void PrefDatabase::CheckShape() {
    Statement columns(connection.get(), "SELECT name, pk, \"notnull\" FROM pragma_table_info('prefs') ORDER BY cid");
    std::string shape;
    while (columns.Step())
        shape += Text::Format("{}:{}:{} ", columns.GetText(0), columns.GetText(1), columns.GetText(2));
    if (shape.empty()) throw DamagedDatabaseError("the file holds no preferences");
    if (shape != expectedShape) throw DamagedDatabaseError("the table of preferences has the wrong shape");
}
