// The buffer of one record (or slot) that a file organisation keeps
// while the file is open.
#ifndef RECORDBUFFER_H
#define RECORDBUFFER_H

#include <vector>

// Makes buffer size zero bytes. A size that holds no record, one larger
// than a single read or write can move, or memory the process cannot have
// leaves the buffer empty, sets "35" with class 8 and returns false.
bool allocateRecordBuffer(std::vector<unsigned char>& buffer, long long size);

#endif
