#pragma once

#include <string>
#include <vector>

// The words of the command an open template stands for: the template split at
// blanks (spaces and tabs), with the same expansion as expand_template: the
// first "%s" takes the path, "%%" is a percent sign, every other percent
// sequence stands literally. The path goes inside the word that holds the
// "%s" and is never split, whatever blanks or quotes it holds; blanks in the
// template only ever separate words, and no word is empty.
std::vector<std::string> command_words(const char *templateText, const char *path);
