#pragma once

// The README's tables, read as a player reads them, so that a test can hold the README to
// what the game does.

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The cells of one row of a markdown table, trimmed, without the outer bars.
inline std::vector<std::string> TableCells(const std::string& row) {
    std::vector<std::string> cells;
    std::stringstream in(row.substr(1));
    for (std::string cell; std::getline(in, cell, '|');) {
        cell.erase(0, cell.find_first_not_of(' '));
        cell.erase(cell.find_last_not_of(' ') + 1);
        cells.push_back(cell);
    }
    return cells;
}

// The rows of the table of `readme` whose header line is `header` (the header and the rule
// below it left out), each as its cells; none when the file or the table is not there.
inline std::vector<std::vector<std::string>> ReadmeTableRows(const std::string& readme, const std::string& header) {
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(readme);
    bool inTable = false;
    for (std::string line; std::getline(in, line);) {
        if (!inTable) {
            inTable = line == header;
            continue;
        }
        if (line.rfind("|", 0) != 0) break; // the table ends
        if (line.rfind("|---", 0) == 0) continue;
        rows.push_back(TableCells(line));
    }
    return rows;
}
