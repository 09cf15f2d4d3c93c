/* Preloaded into the game or the pilot, this stretches one moment of the software renderer that is normally a few
 * instructions long: a thread that has broadcast a condition variable and then unlocks the mutex that lies just before
 * it in memory, as a fence of the renderer's does when its last thread signals it, sleeps in between. Any correct
 * program bears such a pause, since a thread may be preempted there anyway; a renderer that frees the fence because
 * its count is full, without taking the fence's lock, has the sleeping thread unlock freed memory and damage the heap.
 *
 * With FENCE_WINDOW_FREES set it also prints the stack of each free of such a fence during the pause. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <execinfo.h>
#include <pthread.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

/* A mutex of the C library's followed at once by its condition variable. */
enum { conditionAfterMutex = sizeof(pthread_mutex_t) };
enum { pauseNanoseconds = 2000000 };

extern void __libc_free(void *block);

static __thread void *lastBroadcast;
static __thread int isTellingFree;
static void *volatile pausedFence;

int pthread_cond_broadcast(pthread_cond_t *condition) {
    static int (*broadcast)(pthread_cond_t *);
    if (!broadcast) broadcast = dlvsym(RTLD_NEXT, "pthread_cond_broadcast", "GLIBC_2.3.2");
    lastBroadcast = condition;
    return broadcast(condition);
}

int pthread_mutex_unlock(pthread_mutex_t *mutex) {
    static int (*unlock)(pthread_mutex_t *);
    if (!unlock) unlock = dlsym(RTLD_NEXT, "pthread_mutex_unlock");
    if ((char *)lastBroadcast - (char *)mutex == conditionAfterMutex) {
        /* The fence's reference count comes before its mutex. */
        pausedFence = (char *)mutex - sizeof(void *);
        const struct timespec pause = {0, pauseNanoseconds};
        nanosleep(&pause, NULL);
        pausedFence = NULL;
    }
    lastBroadcast = NULL;
    return unlock(mutex);
}

void free(void *block) {
    if (block && block == pausedFence && !isTellingFree && getenv("FENCE_WINDOW_FREES")) {
        isTellingFree = 1;
        static const char heading[] = "fence_window: a fence freed while a thread holds its lock\n";
        write(STDERR_FILENO, heading, sizeof heading - 1);
        void *frames[40];
        backtrace_symbols_fd(frames, backtrace(frames, 40), STDERR_FILENO);
        isTellingFree = 0;
    }
    __libc_free(block);
}
