/*
 * Flattens an ELF file into one comparable string: an entry line, then, in section table order, a
 * text line for each kept section followed by its raw bytes.
 */
#include "mutants/machine_code.h"

#include "model/files.h"

#include <cstring>
#include <elf.h>

namespace problemset {

namespace {

template <typename T>
bool read_at(const std::string& bytes, size_t offset, T& out) {
    // Testing offset first keeps the unsigned subtraction from wrapping: 100 bytes at offset 60
    // leave 40, too few for a 64-byte section header.
    if (offset > bytes.size() || bytes.size() - offset < sizeof(T)) return false;
    std::memcpy(&out, bytes.data() + offset, sizeof(T));
    return true;
}

} // namespace

std::optional<std::string> loaded_image(const std::string& path) {
    auto bytes = read_whole(path);
    if (!bytes) return std::nullopt;
    Elf64_Ehdr header;
    // The entry size must match because the loop below steps through the table by
    // sizeof(Elf64_Shdr).
    if (!read_at(*bytes, 0, header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_shentsize != sizeof(Elf64_Shdr))
        return std::nullopt;
    std::vector<Elf64_Shdr> sections(header.e_shnum);
    for (size_t i = 0; i < sections.size(); ++i)
        if (!read_at(*bytes, header.e_shoff + i * sizeof(Elf64_Shdr), sections[i])) return std::nullopt;
    // With e_shnum 0 the vector is empty, so every index is refused here.
    if (header.e_shstrndx >= sections.size()) return std::nullopt;
    const Elf64_Shdr& names = sections[header.e_shstrndx];
    if (names.sh_offset > bytes->size() || bytes->size() - names.sh_offset < names.sh_size) return std::nullopt;
    std::string_view name_table(bytes->data() + names.sh_offset, names.sh_size);

    // Equal sections entered at different addresses must not compare equal.
    std::string image = "entry " + std::to_string(header.e_entry) + "\n";
    for (const Elf64_Shdr& s : sections) {
        if (!(s.sh_flags & SHF_ALLOC) || s.sh_type == SHT_NOTE) continue;
        if (s.sh_name >= name_table.size()) return std::nullopt;
        std::string_view name = name_table.substr(s.sh_name);
        name = name.substr(0, name.find('\0'));
        image += std::string(name) + " " + std::to_string(s.sh_type) + " " + std::to_string(s.sh_flags) + " " +
                 std::to_string(s.sh_addr) + " " + std::to_string(s.sh_size) + "\n";
        // These sections occupy no file bytes, so their offset is neither checked nor read.
        if (s.sh_type == SHT_NOBITS) continue;
        if (s.sh_offset > bytes->size() || bytes->size() - s.sh_offset < s.sh_size) return std::nullopt;
        image.append(bytes->data() + s.sh_offset, s.sh_size);
    }
    return image;
}

} // namespace problemset
