// Texts of Brixo 3 as Brixo 4 keeps them: the DOS umlauts in Latin-1, names capitalised.
#pragma once

#include <string>
#include <string_view>

namespace brixo {

// The DOS bytes of ä Ä ö Ö ü Ü ß (0x84 0x8E 0x94 0x99 0x81 0x9A 0xE1) as Latin-1; every other
// byte stays as it is.
std::string DosToLatin1(std::string_view dos);
// The first character and every letter after a blank or '-' in upper case (a–z, ä ö ü).
std::string CapitaliseWords(std::string_view latin1);

} // namespace brixo
