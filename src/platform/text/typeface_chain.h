#pragma once

#include "platform/text/font.h"

/// The installed fonts, ranked by how well they suit a request. Files are opened only as characters call for them.
class TypefaceChain {
public:
    /// `weight` is 400 for regular and 700 for bold.
    TypefaceChain(const List<std::string>& families, int weight, bool italic);
    ~TypefaceChain();

    /// From the best typeface that has the character, or else the best one's mark for a missing one.
    /// Throws std::runtime_error when no font is installed.
    Glyph Find(char32_t character) const;

private:
    struct Ranking;

    std::unique_ptr<Ranking> ranking;
};
