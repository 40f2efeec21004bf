// Why an OPEN failed: the status of a refusal by the system, and the
// reason in words that the file error report shows.
#ifndef OPENFAILURE_H
#define OPENFAILURE_H

#include <string>

// Sets the status of an OPEN that the system refused with the error
// number error, and notes the system's text for it: "37" when
// permission is refused or a folder stands where the file should be
// written; "35" when the file is not there and was not to be created
// (creating: the open would have created it), or when OPEN INPUT finds
// a folder; "30" for any other refusal (a folder of the path missing, a
// name too long, an error of the device). about, when given, names the
// file the refusal concerns in the reason, for a file of several.
void refuseOpen(int error, bool creating, bool input, std::string const& about = std::string());

// Notes why the OPEN under way fails, when the system gave no error
// number; the status is set apart.
void noteOpenFailure(std::string const& reason);

// The reason of "61": the file is locked by its writer.
constexpr char anotherWriter[] = "Another process has the file open for writing";

// The reason noted since the last call, or an empty text; forgets it.
std::string takeOpenFailure();

#endif
