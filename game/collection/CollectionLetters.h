#pragma once
// The letters of the collection's letter buttons: the first letters item names begin with.
#include <string>
#include <vector>

namespace game {

// The first letter of a UTF-8 name as a button shows it: an ASCII letter in upper case (the
// database's matching ignores its case), any other letter as written; "" for no name.
std::string FirstLetter(const std::string& name);
// The distinct first letters of `names`, in Polish alphabet order (A, Ą, B, C, Ć, ... Ł ...
// Ź, Ż; a lower-case letter right after its capital); letters outside it follow in byte order.
std::vector<std::string> LettersOf(const std::vector<std::string>& names);

}  // namespace game
