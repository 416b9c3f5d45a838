// A library a stranger leaves in the folder a program is started from, under
// the name of a library the program needs. It is never meant to be loaded:
// if the dynamic loader ever takes it from there, its constructor leaves the
// file "planted-library-ran" in the current folder, and the test sees it.
#include <fcntl.h>
#include <unistd.h>

namespace {

__attribute__((constructor)) void ranInsideTheProgram()
{
    const int file = ::open("planted-library-ran", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (file >= 0)
        ::close(file);
}

} // namespace
