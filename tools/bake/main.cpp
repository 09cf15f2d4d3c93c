/*
 * Bakes one source into one output file and, if a fourth argument is given, writes a make rule
 * that lists the files it was made from. The exit code is 0 on success, 1 on an error and 2 on
 * wrong usage.
 */
#include <filesystem>
#include <fstream>
#include <iostream>

#include "bake/bake.h"

namespace {

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    // A bare name such as `ship.glb` has an empty parent path; made absolute, it has a real one.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    // Closing flushes what is still buffered, so the check below also notices a late write error.
    file.close();
    if (!file) throw std::runtime_error(path.string() + ": cannot be written");
}

std::string EscapeForMake(const std::filesystem::path& path) {
    std::string escaped;
    for (char letter : path.string()) {
        // Unescaped, a space would split the name in two and a # would start a comment.
        if (letter == ' ' || letter == '#') escaped += '\\';
        escaped += letter;
    }
    return escaped;
}

/// Tells the build which palette, instruments and included recipes the output was made from.
std::string DependencyRule(const std::filesystem::path& output, const bake::ArtFolder& art) {
    std::string rule = EscapeForMake(output) + ":";
    for (const auto& file : art.FilesRead()) rule += " " + EscapeForMake(file);
    return rule + "\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::cerr << "usage: veltrane-bake ART_FOLDER SOURCE OUTPUT [DEPFILE]\n"
                     "SOURCE is relative to ART_FOLDER, such as models/ships/player.yaml\n";
        return 2;
    }
    try {
        bake::ArtFolder art(argv[1]);
        WriteFile(argv[3], bake::Bake(art, argv[2]));
        // Only after Bake has run is the list of files read complete.
        if (argc == 5) WriteFile(argv[4], DependencyRule(argv[3], art));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return 1;
    }
}
