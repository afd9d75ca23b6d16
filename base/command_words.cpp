#include "base/command_words.h"

namespace {

bool blank(char c)
{
    return c == ' ' || c == '\t';
}

}  // namespace

std::vector<std::string> command_words(const char *templateText, const char *path)
{
    std::vector<std::string> words;
    std::string word;
    // A word that took the path counts even when the path is empty: it is an
    // argument the user placed.
    bool wordTaken = false;
    bool pathUsed = path == nullptr;
    auto finish = [&] {
        if (!word.empty() || wordTaken)
            words.push_back(word);
        word.clear();
        wordTaken = false;
    };
    for (const char *p = templateText; *p != '\0'; ++p) {
        if (blank(*p)) {
            finish();
        } else if (p[0] == '%' && p[1] == '%') {
            word.push_back('%');
            ++p;
        } else if (p[0] == '%' && p[1] == 's' && !pathUsed) {
            word.append(path);
            pathUsed = true;
            wordTaken = true;
            ++p;
        } else {
            word.push_back(*p);
        }
    }
    finish();
    return words;
}
