/*
 * Builds the phrases that name the lost records of a damaged file: rising numbers are merged into
 * runs, and the records are grouped by their reason.
 */
#include "records/lost_records.h"

#include <algorithm>

std::string NumbersText(const std::vector<long>& numbers) {
    // Three or more in a row make a run; one or two stand alone.
    std::vector<std::string> items;
    for (size_t i = 0; i < numbers.size();) {
        size_t j = i;
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) ++j;
        // Three or more consecutive numbers make a run: 7, 8, 9 gives "7 to 9", while 7, 8 gives
        // "7" and "8".
        if (j >= i + 2)
            items.push_back(std::to_string(numbers[i]) + " to " + std::to_string(numbers[j]));
        else
            for (size_t k = i; k <= j; ++k) items.push_back(std::to_string(numbers[k]));
        i = j + 1;
    }
    std::string text;
    for (size_t i = 0; i < items.size(); ++i)
        text += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
    return text;
}

std::string LostRecordsText(const std::vector<LostRecord>& lost, const std::string& one,
                            const std::string& many) {
    std::vector<std::string> reasons;
    // Reasons are collected in the order first met, and each group keeps its numbers in the order
    // given.
    for (const LostRecord& r : lost)
        if (std::find(reasons.begin(), reasons.end(), r.why) == reasons.end())
            reasons.push_back(r.why);
    std::string text;
    for (size_t i = 0; i < reasons.size(); ++i) {
        std::vector<long> numbers;
        for (const LostRecord& r : lost)
            if (r.why == reasons[i]) numbers.push_back(r.number);
        text += (i == 0 ? "" : " and ") + (numbers.size() == 1 ? one : many) + " " +
                NumbersText(numbers) + " (" + reasons[i] + ")";
    }
    return text;
}
