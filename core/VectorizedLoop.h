#ifndef VEXEL_VECTORIZEDLOOP_H
#define VEXEL_VECTORIZEDLOOP_H

// Marks a function whose loop should become vector instructions. The release
// build's general optimisation level keeps loops of unknown length scalar, so
// the few element loops on the fast path ask for the vectorizer themselves,
// and on x86-64 are built twice, for AVX2 and for the baseline, the processor
// choosing its version when the library is loaded. Contraction stays off in
// both, so every element is the same as the scalar loop's.

#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
#define VEXEL_VECTORIZED_LOOP                                                                      \
    __attribute__((optimize("tree-vectorize", "vect-cost-model=dynamic"),                         \
                   target_clones("avx2", "default")))
#elif defined(__GNUC__) && !defined(__clang__)
#define VEXEL_VECTORIZED_LOOP __attribute__((optimize("tree-vectorize", "vect-cost-model=dynamic")))
#else
#define VEXEL_VECTORIZED_LOOP
#endif

#endif
