/* The physical limit for ZAMBRIL's work: read the calculator file in 128 KiB
 * blocks into a page-aligned static buffer, find ten 0x98 bytes in a row with
 * memchr, and write the two zero bytes and the 8194 level bytes as NAME.LVL
 * in one write. No checks beyond what the work needs: a yardstick, not a tool.
 * Usage: zambril-limit FILE.9XZ */
#include <fcntl.h>
#include <string.h>
#include <unistd.h>

enum { BlockSize = 128 * 1024, MarkerLength = 10, LevelLength = 8194 };

static unsigned char block[BlockSize] __attribute__((aligned(4096)));
static unsigned char level[2 + LevelLength];

int main(int argc, char **argv) {
  if (argc < 2) return 2;
  int in = open(argv[1], O_RDONLY);
  if (in < 0) return 2;
  int run = 0;
  size_t have = 0; /* level bytes gathered once the marker is found */
  ssize_t n;
  while (have < LevelLength && (n = read(in, block, BlockSize)) > 0) {
    size_t i = 0;
    while (run < MarkerLength && i < (size_t)n) {
      if (run == 0) {
        unsigned char *hit = memchr(block + i, 0x98, (size_t)n - i);
        if (!hit) {
          i = (size_t)n;
          break;
        }
        i = (size_t)(hit - block);
      }
      run = block[i++] == 0x98 ? run + 1 : 0;
    }
    if (run == MarkerLength) {
      size_t take = (size_t)n - i;
      if (take > LevelLength - have) take = LevelLength - have;
      memcpy(level + 2 + have, block + i, take);
      have += take;
    }
  }
  close(in);
  if (have < LevelLength) return 1;
  char out[4096];
  size_t stem = strcspn(argv[1], ".");
  memcpy(out, argv[1], stem);
  strcpy(out + stem, ".LVL");
  int fd = open(out, O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (fd < 0 || write(fd, level, sizeof level) != (ssize_t)sizeof level) return 1;
  return close(fd) != 0;
}
