#include "host/Nearest.h"

#include <algorithm>
#include <cctype>
#include <numeric>

namespace {

// The names listed by a failed line; the rest are counted.
constexpr std::size_t kListed = 12;

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// The letters to insert, remove or change to turn a into b, case aside.
std::size_t Distance(const std::string& a, const std::string& b) {
  std::vector<std::size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), std::size_t{0});
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

}  // namespace

std::string AsWord(const std::string& name) {
  return name.find_first_of(" \t") == std::string::npos ? name : "\"" + name + "\"";
}

std::string NamesThereAre(const std::string& wanted, const std::vector<std::string>& names, const std::string& lister) {
  std::vector<std::pair<std::size_t, std::string>> ranked;
  for (const std::string& name : names)
    if (!name.empty() && std::none_of(ranked.begin(), ranked.end(), [&](const auto& r) { return r.second == name; }))
      ranked.emplace_back(Distance(wanted, name), name);
  if (ranked.empty()) return " (there are none)";
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string text = "; there are: ";
  for (std::size_t i = 0; i < ranked.size() && i < kListed; ++i) text += (i ? ", " : "") + ranked[i].second;
  if (ranked.size() > kListed) text += " and " + std::to_string(ranked.size() - kListed) + " more";
  return text + " (" + lister + " lists them)";
}

std::string QuoteHint(const std::string& command, const std::vector<std::string>& words,
                      const std::vector<std::string>& names) {
  for (std::size_t n = words.size(); n >= 2; --n) {
    std::string joined = words[0];
    for (std::size_t i = 1; i < n; ++i) joined += " " + words[i];
    if (std::find(names.begin(), names.end(), joined) == names.end()) continue;
    std::string line = command + " " + AsWord(joined);
    for (std::size_t i = n; i < words.size(); ++i) line += " " + words[i];
    return " (a name with blanks is quoted: " + line + ")";
  }
  return "";
}
