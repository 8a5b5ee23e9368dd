// Texts of Brixo 3 as Brixo 4 keeps them.
#include "LegacyText.h"

#include "PathUtil.h"

namespace brixo {

std::string DosToLatin1(std::string_view dos) {
    std::string latin1(dos);
    for (char& c : latin1) {
        // Cast to unsigned char so bytes of 0x80 and above match the case labels even where char
        // is signed.
        switch (static_cast<unsigned char>(c)) {
        case 0x84:
            c = '\xe4';
            break; // ä
        case 0x8E:
            c = '\xc4';
            break; // Ä
        case 0x94:
            c = '\xf6';
            break; // ö
        case 0x99:
            c = '\xd6';
            break; // Ö
        case 0x81:
            c = '\xfc';
            break; // ü
        case 0x9A:
            c = '\xdc';
            break; // Ü
        case 0xE1:
            c = '\xdf';
            break; // ß
        default:
            break;
        }
    }
    return latin1;
}

std::string CapitaliseWords(std::string_view latin1) {
    std::string text(latin1);
    // Only these letters are raised and all others keep their case: "anna-lena maier" becomes
    // "Anna-Lena Maier", while "MAIER" stays "MAIER".
    for (size_t i = 0; i < text.size(); ++i)
        if (i == 0 || text[i - 1] == ' ' || text[i - 1] == '-')
            text[i] = UpperLatin1(text[i]);
    return text;
}

} // namespace brixo
