#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace ferro {

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A SQLite file in the data folder, for the stand-ins that remember things. It is opened at first use; one that is
// not a database is set aside. Every failure throws a DatabaseError.
class Database {
public:
    using Argument = std::variant<int64_t, std::string>;
    struct Cell {
        int64_t number = 0;
        std::string text;
    };
    using Rows = std::vector<std::vector<Cell>>;

    Database(std::string fileName, const char* schema) : fileName(std::move(fileName)), schema(schema) {}

    // One statement. Values only ever reach it as arguments.
    Rows Run(const char* sql, std::initializer_list<Argument> arguments = {});

    // Runs `work` so that all of its changes are made or none.
    template <class Work>
    auto Atomically(Work work) {
        Run("BEGIN");
        try {
            auto result = work();
            Run("COMMIT");
            return result;
        } catch (...) {
            connection.reset();  // closing rolls back
            throw;
        }
    }

private:
    struct Closer {
        void operator()(sqlite3* handle) const;
    };
    sqlite3* Open();

    std::string fileName;
    const char* schema;
    std::unique_ptr<sqlite3, Closer> connection;
};

}  // namespace ferro
