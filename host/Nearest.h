#pragma once
// What a failed line tells of a name it did not find: the names there are,
// the nearest to the one given first, and the command that lists them all.
#include <string>
#include <vector>

// A name as a line takes it back as one word: quoted when it holds a blank.
std::string AsWord(const std::string& name);

// "; there are: A, B, C (LISTER lists them)" with the names nearest to
// wanted first (fewest letters to change, case aside; ties keep their
// order), the first dozen of them; " (there are none)" for no names.
std::string NamesThereAre(const std::string& wanted, const std::vector<std::string>& names, const std::string& lister);

// For a line whose first words, taken together, are one of the names: " (a
// name with blanks is quoted: COMMAND "FIRST WORDS" REST)"; empty when no
// two or more first words make a name.
std::string QuoteHint(const std::string& command, const std::vector<std::string>& words,
                      const std::vector<std::string>& names);
