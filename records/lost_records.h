#pragma once
// Telling which records of a damaged file were lost and why, in one phrase: "record 20 (cut
// short)", "records 1 to 3 and 7 (its name is not text) and record 20 (cut short)".
#include <string>
#include <vector>

struct LostRecord {
    long number;      // the record's number, or its place in a list
    std::string why;  // what is wrong with it
};

// "3", "3 and 5", "1 to 20", "1 to 3, 7 and 9 to 12", for numbers in rising order.
std::string NumbersText(const std::vector<long>& numbers);

// The records lost, grouped by why in the order first met: `one` and `many` name a record
// ("record", "records"; "best run", "best runs").
std::string LostRecordsText(const std::vector<LostRecord>& lost, const std::string& one,
                            const std::string& many);
