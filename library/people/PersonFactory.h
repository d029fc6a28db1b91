#pragma once
// Random people for placeholder characters, from two name lists (one name per line) read from
// text files or from text resources ("names/female" and "names/male" in the stock content).
// Until one of the initialisations has run, every request is refused with the information
// "Not initialized. Initialization required." and gives nothing. The lists end with the world.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "library/people/Gender.h"
#include "library/people/Person.h"

namespace PersonFactory {

const std::vector<std::string>& MaleNames();
const std::vector<std::string>& FemaleNames();

// Fills the lists from the lines of two text files (either line ending). A file that is
// missing or cannot be read logs "<path> is Empty. Male (Female) name Initialization Failed."
// and leaves its list empty; the factory counts as initialised all the same.
void Initialize(std::string_view femaleNamePath, std::string_view maleNamePath);
// Fills the lists from two text resources, split at every line feed: a line that ends in
// "\r\n" keeps its "\r", and a final line feed gives one empty name. Missing resources are
// reported as in Initialize.
void InitializeWithResources(std::string_view femaleNamePath, std::string_view maleNamePath);

// A person of the gender drawn by the bounds (see GetRandomName), or nothing.
std::optional<Person> GetRandomPerson(int min, int max);
// A person of that gender with a name from its list; nothing while that list is empty.
std::optional<Person> GetPersonByGender(Gender gender);
// A uniformly drawn name of the list for the gender; nothing while that list is empty.
std::optional<std::string> GetNameByGender(Gender gender);
// A name of the gender drawn as Random::Range(max(0, min), max(0, max)) modulo 2: even is Male,
// odd is Female. An empty range draws its lower bound, so the gender is that bound's parity.
std::optional<std::string> GetRandomName(int min, int max);

}  // namespace PersonFactory
