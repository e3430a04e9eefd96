/*
 * Builds the longer help texts of the Python matrix methods at compile time. Where the sizes
 * differ, a macro holds the shared wording and takes the differing words as a string literal, and
 * bySize picks the finished text for M. register_Matrix hands the method texts to Boost.Python as
 * plain C strings. The helper macros are undefined once the constants that expand them are
 * defined.
 */
#ifndef VEXEL_MATRIXDOCSTRINGS_H
#define VEXEL_MATRIXDOCSTRINGS_H

// The docstrings of the matrix classes that follow one text for both sizes,
// over the matrix type M.

namespace Vexel {

// The text of the 3x3 or of the 4x4 classes.
template <class M>
constexpr const char* bySize(const char* for33, const char* for44)
{
    // Any dimension other than 3 gets the second text. Both arguments are literals with static
    // lifetime, so the returned pointer stays valid.
    return M::dimensions() == 3 ? for33 : for44;
}

// A macro and not a constant, because only literals can be joined with further literals by the
// compiler.
#define VEXEL_EXTRACT_AND_REMOVE_DOC                                                           \
    "M.extractAndRemoveScalingAndShear(scl, shr, [exc]) -- extracts the scaling component of M into scl and the "   \
    "shearing component of M into shr.  Also removes the scaling and shearing components from M.  Returns 1 unless " \
    "the scaling component is nearly 0, in which case 0 is returned. If optional arg. exc == 1, then if the scaling " \
    "component is nearly 0, then MathExc is thrown."

// The 3x3 text is the shared one plus a trailing space; the 4x4 text has none. The overloads with
// and without exc are both registered with this text.
template <class M>
inline constexpr const char* extractAndRemoveScalingAndShearDoc = 
    bySize<M>(VEXEL_EXTRACT_AND_REMOVE_DOC " ", VEXEL_EXTRACT_AND_REMOVE_DOC);

#undef VEXEL_EXTRACT_AND_REMOVE_DOC

// The 3x3 texts say "the matrix minor", the 4x4 ones "matrix minor".
#define VEXEL_MINOR_OF_DOC(minor) "minorOf() return " minor " of the (row,col) element of this matrix"
// The argument must be a quoted literal: "matrix minor" gives "fastMinor() return matrix minor
// using the specified rows and columns of this matrix".
#define VEXEL_FAST_MINOR_DOC(minor) \
    "fastMinor() return " minor " using the specified rows and columns of this matrix"

template <class M>
inline constexpr const char* minorOfDoc = 
    bySize<M>(VEXEL_MINOR_OF_DOC("the matrix minor"), VEXEL_MINOR_OF_DOC("matrix minor"));

template <class M>
inline constexpr const char* fastMinorDoc = 
    bySize<M>(VEXEL_FAST_MINOR_DOC("the matrix minor"), VEXEL_FAST_MINOR_DOC("matrix minor"));

#undef VEXEL_MINOR_OF_DOC
#undef VEXEL_FAST_MINOR_DOC

// One text for both sizes, hence no template parameter. For a 3x3 matrix, matrixExtractSHRT has a
// single shear factor and a single angle, and stores them in Vh and Vr as (shear, 0) and (angle,
// 0). Leaving out exc is the same as passing 1.
inline constexpr const char* extractSHRTDoc =
    "M.extractSHRT(Vs, Vh, Vr, Vt, [exc]) -- extracts the scaling component of M into Vs, the shearing component of "
    "M in Vh (as XY, XZ, YZ shear factors), the rotation of M into Vr (as Euler angles in the order XYZ), and the "
    "translaation of M into Vt. If optional arg. exc == 1, then if the scaling component is nearly 0, then MathExc "
    "is thrown. ";

// The argument is the index of the last singular value, given as a quoted literal so that it joins
// the text: "2" yields "S[2] might be negative". The line breaks inside the strings are part of
// what Python's help shows.
#define VEXEL_SVD_DOC(last)                                                                   \
    "Decomposes the matrix using the singular value decomposition (SVD) into three\n"          \
    "matrices U, S, and V which have the following properties: \n"                             \
    "  1. U and V are both orthonormal matrices, \n"                                           \
    "  2. S is the diagonal matrix of singular values, \n"                                     \
    "  3. U * S * V.transposed() gives back the original matrix.\n"                            \
    "The result is returned as a tuple [U, S, V].  Note that since S is diagonal we\n"         \
    "don't need to return the entire matrix, so we return it as a three-vector.  \n"           \
    "\n"                                                                                       \
    "The 'forcePositiveDeterminant' argument can be used to force the U and V^T to\n"          \
    "have positive determinant (that is, to be proper rotation matrices); if\n"                \
    "forcePositiveDeterminant is False, then the singular values are guaranteed to\n"          \
    "be nonnegative but the U and V matrices might contain negative scale along one\n"         \
    "of the axes; if forcePositiveDeterminant is True, then U and V cannot contain\n"          \
    "negative scale but S[" last "] might be negative.  \n"                                    \
    "\n"                                                                                       \
    "Our SVD implementation uses two-sided Jacobi rotations to iteratively\n"                  \
    "diagonalize the matrix, which should be quite robust and significantly faster\n"          \
    "than the more general SVD solver in LAPACK.  \n"

// The argument is the formula printed as property 3, again a quoted literal. The error mentioned
// for an unsymmetric matrix is the ArgExc of matrixSymmetricEigensolve, raised when two mirrored
// elements differ by the square root of epsilon or more. That limit is absolute, about 0.00035 for
// float and 0.000000015 for double, so it does not grow with the size of the elements.
#define VEXEL_EIGEN_DOC(identity)                                                             \
    "Decomposes the matrix A using a symmetric eigensolver into matrices Q and S \n"           \
    "which have the following properties: \n"                                                  \
    "  1. Q is the orthonormal matrix of eigenvectors, \n"                                     \
    "  2. S is the diagonal matrix of eigenvalues, \n"                                         \
    "  3. " identity " gives back the original matrix.\n"                                      \
    "\n"                                                                                       \
    "IMPORTANT: It is vital that the passed-in matrix be symmetric, or the result \n"          \
    "won't make any sense.  This function will return an error if passed an \n"                \
    "unsymmetric matrix.\n"                                                                    \
    "\n"                                                                                       \
    "The result is returned as a tuple [Q, S].  Note that since S is diagonal \n"              \
    "we don't need to return the entire matrix, so we return it as a three-vector. \n"         \
    "\n"                                                                                       \
    "Our eigensolver implementation uses one-sided Jacobi rotations to iteratively \n"         \
    "diagonalize the matrix, which should be quite robust and significantly faster \n"         \
    "than the more general symmetric eigenvalue solver in LAPACK.  \n"

// The index is N - 1: a 3x3 matrix has singular values S[0] to S[2], a 4x4 matrix S[0] to S[3].
template <class M>
inline constexpr const char* svdDoc = bySize<M>(VEXEL_SVD_DOC("2"), VEXEL_SVD_DOC("3"));

template <class M>
inline constexpr const char* eigenDoc = 
    bySize<M>(VEXEL_EIGEN_DOC("Q * S * Q.transposed()"), VEXEL_EIGEN_DOC("Q.transposed() * S * Q"));

// VERIV_NAMESPACE stands inside a string literal, where the preprocessor does not replace it, so
// Python shows that word as written. The element type is not mentioned, so the float and double
// arrays of one size share a text.
template <class M>
inline constexpr const char* matrixArrayDoc = 
    bySize<M>("Fixed length array of VERIV_NAMESPACE::Matrix33", "Fixed length array of VERIV_NAMESPACE::Matrix44");

#undef VEXEL_SVD_DOC
#undef VEXEL_EIGEN_DOC

} // namespace Vexel

#endif
