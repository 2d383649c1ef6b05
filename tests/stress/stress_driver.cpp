// SPDX-FileCopyrightText: 2026 the libvelk developers
// SPDX-License-Identifier: BSD-2-Clause
// A standalone driver for the fuzz target's entry point, for a target with
// no sanitizer and no libFuzzer (under qemu-user): it replays the seed
// corpus and then feeds it pseudo-random mutations of the seeds, with every
// buffer the target allocates placed so that its last byte sits right
// before an inaccessible page.  A read past a string faults; a wrong result
// aborts in the target's own checks.
//   strncasecmp_stress CORPUS_DIR INPUTS SEED
#include "support/cases.h"
#include "support/guard_page.h"

#include <dirent.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <new>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

// The target holds two strings at a time; a few more slots than that.
constexpr int kSlots = 4;
constexpr size_t kMaxInput = 1024;
GuardedPage *slots[kSlots];
int next_slot;
unsigned long guarded_buffers;  // how many buffers the slots have held

void map_slots() {
  for (GuardedPage *&slot : slots) {
    slot = new GuardedPage;
    if (!slot->ok()) {
      std::perror("strncasecmp_stress: guard page");
      std::exit(2);
    }
  }
}

bool in_slot(const void *p) {
  for (GuardedPage *slot : slots)
    if (slot != nullptr && slot->holds(p)) return true;
  return false;
}

// Bytes on the edges of the fold, and the NUL.
const uint8_t kBytes[] = {'a', 'A', 'q', 'Q', 'z', 'Z', '@', '`', '[', '{', '_', '^',
                          ' ', '0', 0x01, 0x7f, 0x80, 0xc1, 0xe1, 0xff, 0};

// One to four edits of a seed: case flips most of all, so that strings
// stay equal up to case and the scan runs on.
void mutate(std::vector<uint8_t> &v, const std::vector<std::vector<uint8_t>> &seeds, velk_cases::Rng &rng) {
  const size_t edits = 1 + rng.below(4);
  for (size_t e = 0; e < edits; e++) {
    const size_t at = v.empty() ? 0 : rng.below(v.size());
    switch (rng.below(10)) {
      case 0: case 1: case 2: case 3:
        if (!v.empty() && (v[at] | 0x20) >= 'a' && (v[at] | 0x20) <= 'z') v[at] ^= 0x20;
        break;
      case 4:
        if (!v.empty()) v[at] = kBytes[rng.below(sizeof kBytes)];
        break;
      case 5:
        if (v.size() < kMaxInput) v.insert(v.begin() + static_cast<long>(at), kBytes[rng.below(sizeof kBytes)]);
        break;
      case 6:
        if (!v.empty()) v.erase(v.begin() + static_cast<long>(at));
        break;
      case 7:  // the mode or the split byte
        if (!v.empty()) v[rng.below(v.size() < 2 ? 1 : 2)] = static_cast<uint8_t>(rng.next());
        break;
      case 8: {  // a run of letters, repeated
        const size_t len = 1 + rng.below(16);
        for (size_t i = 0; i < len && v.size() < kMaxInput; i++)
          v.insert(v.begin() + static_cast<long>(at), static_cast<uint8_t>('a' + rng.below(26)));
        break;
      }
      default: {  // the tail of another seed
        const std::vector<uint8_t> &other = seeds[rng.below(seeds.size())];
        v.resize(at);
        const size_t from = other.empty() ? 0 : rng.below(other.size());
        v.insert(v.end(), other.begin() + static_cast<long>(from), other.end());
        if (v.size() > kMaxInput) v.resize(kMaxInput);
      }
    }
  }
}

}  // namespace

void *operator new[](size_t size) {
  if (slots[0] == nullptr || size > GuardedPage::page_size()) {
    void *p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) throw std::bad_alloc();
    return p;
  }
  GuardedPage *slot = slots[next_slot];
  next_slot = (next_slot + 1) % kSlots;
  guarded_buffers++;
  return slot->end_room(size);
}
void operator delete[](void *p) noexcept {
  if (!in_slot(p)) std::free(p);
}
void operator delete[](void *p, size_t) noexcept { operator delete[](p); }

int main(int argc, char **argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: strncasecmp_stress CORPUS_DIR INPUTS SEED\n");
    return 2;
  }
  const unsigned long inputs = std::strtoul(argv[2], nullptr, 10);
  const unsigned long long seed = std::strtoull(argv[3], nullptr, 0);

  // In name order, so that a seed gives the same inputs on every machine.
  std::vector<std::string> names;
  if (DIR *dir = opendir(argv[1])) {
    while (const dirent *e = readdir(dir))
      if (e->d_name[0] != '.') names.emplace_back(e->d_name);
    closedir(dir);
  }
  std::sort(names.begin(), names.end());
  std::vector<std::vector<uint8_t>> seeds;
  for (const std::string &name : names) {
    std::ifstream in(std::string(argv[1]) + "/" + name, std::ios::binary);
    seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (seeds.back().size() > kMaxInput) seeds.back().resize(kMaxInput);
  }
  if (seeds.empty()) {
    std::fprintf(stderr, "strncasecmp_stress: no seeds in %s\n", argv[1]);
    return 2;
  }

  map_slots();
  for (const std::vector<uint8_t> &s : seeds) LLVMFuzzerTestOneInput(s.data(), s.size());

  velk_cases::Rng rng(static_cast<unsigned>(seed));
  std::vector<uint8_t> v;
  for (unsigned long i = 0; i < inputs; i++) {
    // Mostly a fresh mutant of a seed, sometimes a mutant of the last one.
    if (i % 4 != 3 || v.empty()) v = seeds[rng.below(seeds.size())];
    mutate(v, seeds, rng);
    LLVMFuzzerTestOneInput(v.data(), v.size());
  }
  // The target's buffers must have come from here; if it stopped
  // allocating them with new[], the run proved nothing about over-reads.
  if (guarded_buffers == 0) {
    std::fprintf(stderr, "strncasecmp_stress: no string was placed before a guard page\n");
    return 1;
  }
  std::printf("strncasecmp_stress: %zu seeds and %lu inputs (seed %#llx), %lu strings against "
              "a guard page of %zu bytes: no fault\n",
              seeds.size(), inputs, static_cast<unsigned long long>(seed), guarded_buffers,
              GuardedPage::page_size());
  return 0;
}
