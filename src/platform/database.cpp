/*
 * Opens the SQLite file on demand, then prepares, binds and steps one statement per Run, copying
 * its rows out. The connection is shared by successive calls, which is what lets Atomically wrap
 * them in a transaction.
 */
#include "platform/database.h"

#include <sqlite3.h>

#include "engine/os/app.h"
#include "engine/os/files.h"

namespace ferro {

void Database::Closer::operator()(sqlite3* handle) const { sqlite3_close(handle); }

sqlite3* Database::Open() {
    if (connection) return connection.get();
    const std::string path = App::DataFolder() + "/" + fileName;
    const auto connect = [&] {
        sqlite3* handle = nullptr;
        const int opened = sqlite3_open(path.c_str(), &handle);
        // SQLite hands out a handle even when opening fails, and that one must be closed too.
        connection.reset(handle);
        return opened == SQLITE_OK ? sqlite3_exec(handle, schema, nullptr, nullptr, nullptr) : opened;
    };
    int status = connect();
    // A damaged file often opens without complaint and shows only when the schema runs. It is
    // closed, moved away and tried once more with a new file.
    if (status == SQLITE_NOTADB || status == SQLITE_CORRUPT) {
        connection.reset();
        if (Files::SetAside(path)) status = connect();
    }
    if (status == SQLITE_OK) return connection.get();
    connection.reset();
    throw DatabaseError(fileName + ": " + sqlite3_errstr(status));
}

Database::Rows Database::Run(const char* sql, std::initializer_list<Argument> arguments) {
    sqlite3* handle = Open();
    const auto fail = [&] { throw DatabaseError(fileName + ": " + sqlite3_errmsg(handle)); };
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr) != SQLITE_OK) fail();
    // Finalizes on a throw as well. SQLite refuses to close a connection with open statements, and
    // Atomically rolls back by closing.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

    int position = 0;
    for (const Argument& argument : arguments) {
        const std::string* text = std::get_if<std::string>(&argument);
        const int bound = text ? sqlite3_bind_text(statement, ++position, text->data(), int(text->size()), SQLITE_STATIC)
                               : sqlite3_bind_int64(statement, ++position, std::get<int64_t>(argument));
        if (bound != SQLITE_OK) fail();
    }

    Rows rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        std::vector<Cell>& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const int64_t number = sqlite3_column_int64(statement, column);
            const unsigned char* text = sqlite3_column_text(statement, column);
            // The byte count is asked for after the text, so it fits the converted form. The
            // integer 5 gives 5 and "5"; NULL gives 0 and an empty text.
            row.push_back({number, std::string(text, text + sqlite3_column_bytes(statement, column))});
        }
    }
    if (status != SQLITE_DONE) fail();
    return rows;
}

}  // namespace ferro
